#pragma once

#include <memory>

#include "ads/ad_types.h"
#include "ads/app_open/app_open_ads.h"
#include "base/date_time.h"
#include "platform/app_open_ad_network.h"
#include "sdk/core/bk_meta_component.h"

namespace BriskoSDK {

class AdNetworksManager;
class AdService;
class APIService;

/// Loads and shows app-open ads and reports what they earn. It vetoes the banner until the cold
/// launch is decided, and every other ad while one of its own is up.
class AppOpenAdsHandler final : public BKMetaComponent<AppOpenAds> {
 public:
  static constexpr float WAIT_ADS_THRESHOLD_IN_SEC = 10;
  static constexpr float HideBannerBeforeAppOpenMaxWaitSec = 5;
  static constexpr int APP_OPEN_AD_EXPIRE_HOURS = 4;

  hx::Ref<AdService> _adService;
  hx::Ref<APIService> _apiService;

  hx::Event<> OnReadyToShow;
  hx::Event<> OnAdClosed;

  void Initialize() override;

  bool Enabled() const { return config && config->isAppOpenAdsEnabled; }
  bool IsReady() const;
  /// Whether an ad is loaded that can show and has not expired.
  bool IsAdAvailable() const;
  bool IsShowing() const { return _isShowing; }
  bool IsWaitingColdStart() const { return _isWaitingColdStart; }

  bool IsAppOpenAdsAllowedForAdType(AdType type) const;
  /// Asks for the banner, now that this component's veto may have gone.
  void NotifyBannerPolicyMayAllowShow();

  void OnPause(bool paused) override;
  void OnDestroy() override;

  /// Notes this launch's time, and tells whether the last one was recent enough for a cold-launch
  /// ad. Runs once per launch.
  bool NoteLaunchAndTestAbsence() const;

 private:
  /// Where an ad came from, kept apart so that its revenue can be reported after it is gone.
  struct Source {
    std::string adUnitId, responseId, name;
  };

  hx::Ref<AdNetworksManager> Manager() const;
  hx::Routine PreInit();
  hx::Task<bool> WaitForNetwork();
  bool CountSessionAndActivate();
  void EndColdStartWait();
  hx::Routine TryShowColdLaunchAds();
  bool IsSoftLaunchDue() const;

  void LoadAd();
  void OnAdLoaded(std::shared_ptr<platform::AppOpenAd> ad);
  void ShowAd();
  hx::Routine ShowRoutine();
  void OnAdEnded();
  void ReportRevenue(const Source& source, const platform::AdValue& value) const;

  int totalSessionsPlayed = 0;
  int wakeUpsPerformed = 0;
  hx::DateTime cooldownStartTimeStamp = hx::DateTime::Max();
  hx::DateTime wakeUpTimeStamp = hx::DateTime::Max();
  std::shared_ptr<platform::AppOpenAd> _appOpenAd;
  hx::DateTime _expireTime;
  hx::RoutineHandle _showRoutine;
  bool _initialized = false;
  bool _isWaitingColdStart = true;
  bool _isShowing = false;
  bool _appOpenAdsAllowCheckersRegistered = false;
};

}  // namespace BriskoSDK
