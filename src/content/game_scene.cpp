/*
 * Assembles one playable scene from the world, the sounds, the physics settings, the coin
 * booster's links and the screens. BuildGameScene runs the steps in order of need: the ball and
 * the tower come from the world, the screens take these and the sounds, and the last buttons go on
 * the card and the safe area that the screens return. The helpers above it only set up objects
 * they are handed or make themselves.
 */
#include "content/game_scene.h"

#include "content/debug/debugger_panel.h"
#include "content/debug/developer_panel.h"
#include "content/kit/privacy_panel.h"
#include "content/screens/game_screens.h"
#include "content/studio/app_shell.h"
#include "content/studio/coin_booster_kit.h"
#include "content/studio/language_button.h"
#include "content/studio/studio_assets.h"
#include "content/world/world.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "game/core/base.h"
#include "game/core/mc.h"
#include "game/glue/variable_setters.h"
#include "game/view/color_manager.h"
#include "game/view/main_camera.h"
#include "game/view/sound_manager.h"

namespace content {

using namespace hx;

namespace {

/// How the ball falls and how the tower answers a finger.
void SetFeel(mc& ball, Base& tower) {
  // A bounce is about 8.5 high and takes three quarters of a second. A long fall takes up to 1.68
  // off the drag, so both drags must stay above that.
  Physics::SetGravity({0, -120, 0});
  // After the longest fall, 2.5 - 1.68 leaves 0.82 of drag and 2 - 1.68 leaves 0.32.
  ball.startDrag = 2.5f;
  ball.finalDrag = 2;
  ball.mat = std::make_shared<PhysicsMaterial>();
  // The ball and its collider share one material, so a change made through ball.mat reaches the
  // collider too. The collider must already be on the ball.
  ball.Owner().Get<SphereCollider>()->material = ball.mat;

  tower.rotateSpeed = 300;
  tower.maxRotSpeed = 200;
  tower.minSwipeDistX = 0.01f;
}

SoundManager& BuildSounds() {
  Object& root = Object::Create("SoundManager");
  // The name serves both as the child object's name and as the clip to load, so it must match an
  // existing clip. Each clip gets a source of its own.
  const auto source = [&](std::string name) -> AudioSource& {
    AudioSource& made = root.AddChild(name).Add<AudioSource>();
    made.clip = AudioClip::Load(name);
    return made;
  };

  SoundManager& sounds = root.Add<SoundManager>();
  sounds.pass = source("pass");
  sounds.splash = source("splash");
  sounds.death = source("death");
  sounds.gold = source("gold");
  sounds.diamond = source("diamond");
  sounds.crown = source("crown");
  sounds.openg = source("openg");
  sounds.gbreak = source("gbreak");
  sounds.sbreak = source("sbreak");
  sounds.fireworks = source("fireworks");
  sounds.click = source("click");
  return sounds;
}

void ConnectToCoinBooster(mc& ball, Base& tower) {
  const TarsenSDKAddition::EventsHolder& events = GameEvents();
  tower.evLevelStarted = events.evLevelStarted;
  tower.evGameStarted = events.evGameStarted;
  ball.evMovePerformed = events.evMovePerformed;
  ball.preventIconShowingVariable = events.preventIconShowingVariable;
  ball.preventAutoOpenPopupVariable = events.preventAutoOpenPopupVariable;

  // The setter is given the same two variables as the ball, so the values it writes are those the
  // ball sees.
  auto& defaults = Object::Create("CoinBoosterDefaults").Add<CoinBoosterVariableDefaultSetter>();
  defaults.preventIconShowingVariable = events.preventIconShowingVariable;
  defaults.preventAutoOpenPopupVariable = events.preventAutoOpenPopupVariable;
}

}  // namespace

void BuildGameScene() {
  const World world = BuildWorld();
  mc& ball = *world.ball;
  Base& tower = *world.tower;
  SoundManager& sounds = BuildSounds();
  ball._soundManager = sounds;
  SetFeel(ball, tower);
  ConnectToCoinBooster(ball, tower);
  AddBoosterToGameScene();
  BuildGameBridge();

  // The members are filled by position, so their order here must follow the struct's.
  const GameScreens screens =
      BuildGameScreens({ball, tower, *world.colors, sounds, *world.camera, *world.cameraClips});
  // These four come last because they need the settings card or the safe area that
  // BuildGameScreens has just returned.
  AddLanguageSetting(*screens.settingsCard);
  AddPrivacyButton(*screens.settingsCard);
  AddDeveloperGesture(*screens.settingsCard);
  AddDebuggerButton(*screens.safeArea);
}

}  // namespace content
