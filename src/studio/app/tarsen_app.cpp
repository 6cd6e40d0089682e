/*
 * Runs the start-up as a chain of routines, each awaited before the next begins. The remote values
 * are resolved before a scene is chosen, since the skin's name is one of them. The scene then
 * comes from the skins or, without any, from the default names, with a separate choice for the
 * first launch.
 */
#include "studio/app/tarsen_app.h"

#include "base/text.h"
#include "engine/scene/scenes.h"
#include "platform/crash_reports.h"
#include "platform/services.h"
#include "sdk/core/brisko_meta.h"
#include "studio/util/collections.h"
#include "studio/util/wiring.h"
#include "studio/zolmeta/zolmeta.h"

using namespace hx;

namespace TarsenSDK::App {

Routine TarsenApp::Initialize() {
  co_await Until(&BriskoSDK::BriskoMeta::IsInitialized);
  LabelCrashReports();
  InitRemoteGameValues();
  // Has to come before `Load`, because `PickScene` dereferences the optional without a test.
  isFirstLaunch.emplace("TarsenApp.is_first_launch", true);
  Zolmeta::Zolmeta::InitializeService();
  co_await Load();
}

// The label is a mere extra: a missing or empty file is passed over silently and an exception
// becomes a warning, so the start-up goes on either way.
void TarsenApp::LabelCrashReports() const {
  try {
    const std::string commit = Assets::ReadFile(kBuildCommitFile).value_or("");
    if (commit.empty()) return;
    platform::Get<platform::CrashReports>().SetCustomKey("git_commit", std::string(Trim(commit)));
  } catch (const std::exception& failure) {
    logger.LogWarning(std::string("Failed to set Crashlytics git_commit key: ") + failure.what());
  }
}

void TarsenApp::InitRemoteGameValues() {
  // Static because `Init` keeps the address. Passing an empty object still marks the configuration
  // as initialized, so the remote service is consulted even without server overrides.
  static const JsonObject kNoOverrides;
  if (!Utils::IsWired(*this, remoteGameConfig, "remoteGameConfig")) return;
  remoteGameConfig->Init(bkRemoteConfig ? bkRemoteConfig->GetAllGameValues() : kNoOverrides);
}

Routine TarsenApp::Load() {
  co_await Until([this] { return !IsAppOpenAdInTheWay(); });
  co_await Seconds{delayBeforeInitialSceneLoading};
  co_await LoadInitialScene();
}

bool TarsenApp::IsAppOpenAdInTheWay() const {
  return appOpenAds && (appOpenAds->IsWaitingColdStart() || appOpenAds->IsShowing());
}

// Does nothing once another scene is active or loading. Skins take precedence over the default
// scene, and with neither only a warning is logged.
Routine TarsenApp::LoadInitialScene() {
  // The game has a boot loader of its own, and whichever of the two asks first has its way.
  if (Scenes::Active().index != 0 || Scenes::IsLoading()) co_return;

  if (!skins.empty()) {
    co_await LoadSceneByName(GetSceneNameFromSkin());
  } else if (!defaultSceneName.empty()) {
    co_await LoadSceneByName(PickScene(defaultSceneName, defaultSceneNameForFirstLaunch));
  } else {
    logger.LogWarning(
        "No scenes to load: 'skins' is empty and 'defaultSceneNameToLoad' is null or empty.");
  }
}

// Needs at least one skin, which `LoadInitialScene` checks. An id that matches none, say "winter"
// when only "default" is listed, gives the first skin.
std::string TarsenApp::GetSceneNameFromSkin() {
  std::string id = DEFAULT_SKIN_NAME;
  if (remoteGameConfig) id = remoteGameConfig->GetValue(SKIN_NAME_VARIABLE, id);
  const SkinDesc* named = Collections::Extensions::ArrayExtensions::FindOrNull(
      skins, [&](const SkinDesc& skin) { return skin.id == id; });
  const SkinDesc& skin = named ? *named : skins.front();
  return PickScene(skin.sceneName, skin.sceneNameForFirstLaunch);
}

// The flag is cleared only when a first-launch scene is actually chosen; without one it stays set
// for a later launch. It is cleared before loading starts, so a failed load uses it up too.
std::string TarsenApp::PickScene(const std::string& usual, const std::string& forFirstLaunch) {
  if (!isFirstLaunch->Value() || forFirstLaunch.empty()) return usual;
  isFirstLaunch->Set(false);
  return forFirstLaunch;
}

// The name is taken by value so that the routine's own frame holds it while the load is awaited.
Routine TarsenApp::LoadSceneByName(std::string sceneName) {
  if (const std::optional<SceneLoad> load = Scenes::Load(sceneName)) {
    co_await *load;
  } else {
    logger.LogError("Failed to start loading scene: " + sceneName);
  }
}

}  // namespace TarsenSDK::App
