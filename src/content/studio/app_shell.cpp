/*
 * Creates the studio kit's objects for the boot scene and the helper that links the game scene to
 * the kit. Each is made in code and given its config, events or templates right after it is added.
 */
#include "content/studio/app_shell.h"

#include "content/kit/kit.h"
#include "content/studio/build_commit.h"
#include "content/studio/loading_screen.h"
#include "content/studio/studio_assets.h"
#include "engine/ui/pointer_events.h"
#include "game/glue/reward_bonus_helper.h"
#include "shared/display/event_system_checker.h"
#include "shared/screen/screen_scaler.h"
#include "studio/app/tarsen_app.h"
#include "studio/bridge/game_helper.h"

using namespace hx;
using TarsenSDK::App::TarsenApp;
using TarsenSDKAddition::GameHelper;

namespace content {

void AddAppShell(Kit& kit) {
  // Provided before the shell exists, so the file is there by the time the shell's code runs.
  Assets::ProvideFile(TarsenApp::kBuildCommitFile, BuildCommit());

  TarsenApp& shell = Object::Create("TarsenApp").Add<TarsenApp>();
  shell.remoteGameConfig = RemoteGameValues();
  shell.bkRemoteConfig = kit.root.remoteConfigService;
  // Looked up and not created here, so the unit must have been provided earlier.
  shell.appOpenAds = Assets::Find<BriskoSDK::AppOpenAds>();
  shell.skins = {{.id = TarsenApp::DEFAULT_SKIN_NAME, .sceneName = "Game"}};

  Object::Create("ScreenScaler").Add<ScreenScaler>();
  Object::Create("EventSystemChecker").Add<EventSystemChecker>()._esTemplate =
      Template("EventSystem", [](Object& object) { object.Add<EventSystem>(); });

  BuildLoadingScreen();
}

void BuildGameBridge() {
  GameHelper& helper = Object::Create("GameHelper").Add<GameHelper>();
  helper.tarsenEvents = GameEvents();
  helper._uiEvent = UiEvents();
  // Set on the class, not on this helper. The three calls are told apart by their order alone.
  GameHelper::SetRewardBonusCalls({&RewardBonusHelper::ScheduleInactivityNotifications,
                                   &RewardBonusHelper::TryShowMidGameBonusOffer,
                                   &RewardBonusHelper::TryShowEndGameRewardOffer});
}

}  // namespace content
