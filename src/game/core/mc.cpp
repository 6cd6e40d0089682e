/*
 * Drives the ball frame by frame: it advances the fall timer, refreshes the displays, adjusts the
 * ball's physics and hands over a layer once the ball is beneath it. Bounces are requested through
 * flags and carried out in OnLateFrame, after the frame's other work. Popup events pause and
 * resume the round through a static flag, which the physics step reads to hold or release the
 * ball.
 */
#include "game/core/mc.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/static_reset.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/storage/stored.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/base.h"
#include "game/core/objects.h"
#include "shared/language_localization_manager.h"
#include "studio/bridge/popup_detector.h"

using namespace hx;
using TarsenSDKAddition::BriskoUIPopupDetector;

namespace {

constexpr float kResumeDelay = 0.6f;
constexpr float kBounciness = 0.9f;
// The longer the ball falls, the less the air holds it back.
constexpr float kDragReliefAtLanding = 0.1f;
constexpr float kDragReliefOverFall = 1.58f;
constexpr float kSecondsToFullRelief = 1.98f;

void ShowNumber(Ref<Label> label, int number) {
  if (label) label->SetText(ToText(number));
}

void SetFlag(Ref<TarsenSDK::BoolVariable> flag, bool value) {
  // Runs every frame for the popup flags, so it writes only a changed value.
  if (flag && flag->Value() != value) flag->SetValue(value);
}

// Static members outlive any one ball, so their starting values are restored here together.
// Clearing the event drops its listeners as well.
const StaticReset kReset{[] {
  mc::State = mc::StateBack = UserState::WAITTING;
  mc::startTime = {};
  mc::_durTime = 0;
  mc::score = 0;
  mc::go2Next = mc::NextProcess = mc::isShowAdsAfterRestart = false;
  mc::SetIsPaused(false);
  mc::OnHellScoreChanged.Clear();
}};

}  // namespace

void mc::OnCreate() {
  if (wBatEffect) wBatEffect->Stop();
  if (wFireworks) wFireworks->Stop();
  // Both flags start raised and are next set by UpdateBoosterFlags, which OnFrame reaches only
  // when there is a current layer.
  SetFlag(preventAutoOpenPopupVariable, true);
  SetFlag(preventIconShowingVariable, true);
}

void mc::OnStart() {
  isShowAdsAfterRestart = false;
  Base::LoadSkins();
  currentObjectLevel = Stored::GetInt("currentObjectLevel");
  UpdateObjects();

  if (best) {
    best->SetText(LanguageLocalizationManager::Instance()->GetString("BEST_SCORE") + " " +
                  ToText(Stored::GetInt("bestScore")));
  }
  ShowNumber(levelFrom, LevelNumber());
  ShowNumber(levelTo, LevelNumber() + 1);
  // The pause outlives the ball that was to lift it: a scene that came while a popup was open, or
  // within the delay after it closed, would otherwise start a round that never moves, since the new
  // scene's popup detector starts with no popup.
  SetIsPaused(false);
  BriskoUIPopupDetector::BriskoPopupActiveChanged.Add(this, &mc::OnBriskoPopup);
}

void mc::OnDestroy() {
  // Pairs with the Add in OnStart; the event is static and outlives this ball.
  BriskoUIPopupDetector::BriskoPopupActiveChanged.Remove(this, &mc::OnBriskoPopup);
}

void mc::OnFrame() {
  // Counted before the layer check, so the fall timer also runs while there is no current layer.
  if (!IsPaused()) dropTime += Time::Delta();
  const Ref<Object> layer = CurrentLayer();
  if (!layer) return;

  if (Input::Pointer().held) lastInputTime = Time::Now();
  _SetDataUI(Progress());
  _UpdateHellData(LastLayerIndex());
  _UpdatePlayerPhysics();
  // Being lower than the layer's origin is what counts as having passed it.
  if (Owner().Position().y < layer->Position().y) _DestroyCurrentPlatform(LastLayerIndex(), *layer);
  _UpdateSkinEffects();
  if (mat) mat->bounciness = scoreNow != 0 ? kBounciness : 0;
  UpdateBoosterFlags();
}

void mc::OnLateFrame() {
  // The round may have begun after the ball's turn in this frame.
  if (setStartUp) HoldOrReleaseBall();
  // Sets the velocity instead of adding to it, so several requests in one frame still give a
  // single bounce.
  if (setUpvelocity || setStartUp) _rigidBody->SetVelocity(_velocity);
  setUpvelocity = setStartUp = false;
}

Ref<Object> mc::CurrentLayer() const {
  const Ref<Base> tower = Base::Instance();
  return tower ? EntryAt(tower->platforms, currentPlayformId) : nullptr;
}

// Levels are stored from 0 and shown from 1.
int mc::LevelNumber() { return Base::currentLevel + 1; }

int mc::LastLayerIndex() {
  const Ref<Base> tower = Base::Instance();
  return tower ? tower->LastLayerIndex() : 0;
}

// With the last layer at index 40, a ball above layer 10 gives 0.25.
float mc::Progress() const {
  return InverseLerp(0, static_cast<float>(LastLayerIndex()),
                     static_cast<float>(currentPlayformId));
}

float mc::BaseDrag() const { return Lerp(startDrag, finalDrag, Progress()); }

void mc::_SetDataUI(float progress) {
  if (progression)
    progression->SetFillAmount(progress).SetColor(Lerp(colorStart, colorEnd, progress));
  ShowNumber(scoreNowText, scoreNow);
  ShowNumber(scoreText, score);
}

void mc::_UpdateHellData(int latest) const {
  // Mode 0 is not a hell stage, and `latest` must be at least 1 because it is the divisor below.
  if (Base::GameMode <= 0 || Base::GameMode >= Base::kSlots || latest < 1) return;
  // Multiplying before dividing keeps the integer result useful: layer 7 of 30 gives 700 / 30 =
  // 23.
  const int percent = Clamp(currentPlayformId * 100 / latest, 0, 100);
  // The stored percentage only rises, so a worse attempt keeps the earlier best.
  if (percent > Base::getHellData(Base::GameMode)) Base::setHellData(Base::GameMode, percent);
}

void mc::UpdateHellModeText(const Base& tower, bool forced) const {
  if (Base::GameMode == 0 && !forced) return;
  OnHellScoreChanged.Raise(currentPlayformId, tower.LastLayerIndex() - currentPlayformId);
}

// A pause holds the ball in whatever state the round is. Unpaused, states other than WAITTING and
// PLAYING leave the body as it was.
void mc::HoldOrReleaseBall() {
  if (State == UserState::WAITTING || IsPaused()) {
    _rigidBody->SetKinematic(true);
  } else if (State == UserState::PLAYING) {
    _rigidBody->SetKinematic(false);
  }
}

void mc::_UpdatePlayerPhysics() {
  HoldOrReleaseBall();
  if (flashTime <= 0) {
    const float fall = Clamp01(dropTime / kSecondsToFullRelief);
    // The drag is lowered by 0.1 right after a landing and by 1.68 from 1.98 seconds of falling
    // on.
    _rigidBody->drag = BaseDrag() - (fall * kDragReliefOverFall + kDragReliefAtLanding);
    return;
  }
  // During Flash the drag is left alone here. The timer stands still in a pause, and the frame in
  // which it runs out calls FlashDone.
  if (!IsPaused()) flashTime -= Time::Delta();
  if (flashTime <= 0) FlashDone();
}

void mc::UpdateBoosterFlags() {
  SetFlag(preventAutoOpenPopupVariable,
          State != UserState::WAITTING && State != UserState::PLAYING);
  SetFlag(preventIconShowingVariable, State == UserState::EVENT || State == UserState::DEAD);
}

void mc::OnBriskoPopup(bool isPopupActive) { isPopupActive ? Pause() : Unpause(false); }

void mc::Pause() {
  // Also while paused: a popup may open during the wait that followed the previous one.
  unpausing.Stop();
  if (IsPaused()) return;
  SetIsPaused(true);
  // The speed is lost, not saved, so an unforced resume starts from rest. The body turns kinematic
  // at the next HoldOrReleaseBall.
  _rigidBody->SetVelocity({});
}

void mc::Unpause(bool isForced) {
  // Ends a wait already under way, so that a repeated call starts the delay afresh and does not
  // leave two routines running.
  unpausing.Stop();
  if (!IsPaused()) return;
  if (isForced) {
    // Replaces the speed that Pause cleared; OnLateFrame applies it.
    setUpvelocity = true;
    SetIsPaused(false);
  } else {
    unpausing = StartRoutine(ResumeAfterDelay());
  }
}

// Gives the player a moment to find the ball again after a popup closes.
Routine mc::ResumeAfterDelay() {
  co_await RealSeconds{kResumeDelay};  // a popup may have stopped game time
  SetIsPaused(false);
}

void mc::Log(std::string_view message) { hx::Log::Info("[Game]: {}", message); }

void mc::LogError(std::string_view message) { hx::Log::Error("[Game]: {}", message); }
