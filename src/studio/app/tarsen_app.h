#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/app_open/app_open_ads.h"
#include "sdk/config/remote_config_base.h"
#include "shared/singleton_behaviour.h"
#include "studio/app/remote_game_config.h"
#include "studio/util/cached_settings.h"
#include "studio/util/tarsen_logger.h"

namespace TarsenSDK::App {

/// A look of the game that remote configuration can choose, and its scenes.
struct SkinDesc {
  std::string id;
  std::string sceneName;
  /// Optional: loaded instead, once.
  std::string sceneNameForFirstLaunch;
};

/// The app shell. Once the rewards kit is ready it resolves the remote game values, creates the
/// coin booster, and loads the game scene unless that has been asked for already.
class TarsenApp final : public ::SingletonBehaviour<TarsenApp> {
 public:
  static constexpr const char* DEFAULT_SKIN_NAME = "default";
  static constexpr const char* SKIN_NAME_VARIABLE = "skin_name";
  /// Among the assets; the build supplies it.
  static constexpr const char* kBuildCommitFile = "text/build_commit.txt";

  hx::Ref<RemoteConfig::RemoteGameConfig> RemoteGameConfig() const { return remoteGameConfig; }

  void OnStart() override { StartRoutine(Initialize()); }

  hx::Ref<RemoteConfig::RemoteGameConfig> remoteGameConfig;
  /// The first is the fallback.
  std::vector<SkinDesc> skins;
  // For when there are no skins.
  std::string defaultSceneName;
  std::string defaultSceneNameForFirstLaunch;
  /// Seconds from the end of the app-open ad.
  float delayBeforeInitialSceneLoading = 0.5f;
  /// Optional: has the server's game variables.
  hx::Ref<BriskoSDK::RemoteConfigBase> bkRemoteConfig;
  /// Optional: the game scene waits for its ad.
  hx::Ref<BriskoSDK::AppOpenAds> appOpenAds;

 private:
  hx::Routine Initialize();
  void LabelCrashReports() const;
  void InitRemoteGameValues();

  hx::Routine Load();
  bool IsAppOpenAdInTheWay() const;
  hx::Routine LoadInitialScene();
  std::string GetSceneNameFromSkin();
  /// Uses up the first launch if there is a scene for it.
  std::string PickScene(const std::string& usual, const std::string& forFirstLaunch);
  hx::Routine LoadSceneByName(std::string sceneName);

  const Utils::ModuleLogger logger = Utils::TarsenLogger::ForModule("App");
  std::optional<Utils::Prefs::CachedSettingVariableBool> isFirstLaunch;
};

}  // namespace TarsenSDK::App
