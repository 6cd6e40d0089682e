#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_types.h"
#include "ads/counters/ads_counters.h"
#include "ads/predicate_list.h"
#include "ads/providers/dynamic_ad_loader.h"
#include "engine/scene/component.h"

namespace BriskoSDK {

class AdAdmobProvider;
class AdMaxProvider;
class Analytics;
class APIService;
class OnResumeAds;
class RemoteAdUnitsInitializer;
class UIGameEvent;
class UserService;

namespace Ads {
class Banner;
class IAdLoader;
}  // namespace Ads

/// Runs the ads: starts their SDKs once the ad units and the user's consent are known, decides
/// whether an ad may show, and shows it. Until `IsInitialised` every request is refused. Every show
/// calls its callback, which may be empty, exactly once.
class AdNetworksManager final : public hx::Component {
 public:
  using AdShowRelay = hx::Callback<void(AdType, bool)>;
  using AdRelay = hx::Callback<void(AdType, const AdInfo&)>;
  using RewardedCallback = hx::Callback<void(RewardedVideoResponce, const std::string& message)>;

  static constexpr const char* PLACEMENT_EARLY = "earlyInter";
  static constexpr const char* PLACEMENT_STANDARD = "standardInter";
  static constexpr const char* PLACEMENT_MIDGAME = "midInter";
  /// No interstitial comes within so many seconds of any ad.
  static constexpr float TIME_CHECK_AFTER_INTER = 2;
  static constexpr float TryShowBannerAfterPolicyRetryIntervalSec = 1;
  static constexpr float TryShowBannerAfterPolicyMaxRetryDurationSec = 300;

  hx::Ref<APIService> _apiService;
  hx::Ref<UserService> _userService;
  hx::Ref<UIGameEvent> _uiEvent;
  hx::Ref<Analytics> _analytics;
  hx::Ref<RemoteAdUnitsInitializer> _remoteAdUnitsInitializer;

  /// The banner was shown (true) or hidden (false).
  hx::Event<bool> OnBannerShow;

  AdNetworksManager();
  ~AdNetworksManager() override;

  // Start-up and life cycle: ad_networks_manager.cpp

  /// `liveSettings` must outlast this component; the backend's ad-unit ids are written into it.
  void Initialize(AdSettings& liveSettings, AdShowRelay onAdShow, AdRelay onAdDisplayed,
                  AdRelay onAdClicked, AdRelay onAdHidden);
  bool IsInitialised() const { return initialisationStatus == InitialisationStatus::INITIALISED; }
  void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);
  /// The interstitial that greets a return from the background; null before `Initialize`.
  const std::shared_ptr<BriskoSDK::OnResumeAds>& OnResumeAds() const { return _onResumeAds; }
  void SetOnResumeAds(std::shared_ptr<BriskoSDK::OnResumeAds> ads) { _onResumeAds = ads; }
  /// Opens the mediation's debugger when more than four fingers are down.
  static void _CheckMediationDebuggerShow(int touchCount);
  static void Log(std::string_view text);

  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

  // Vetoes, asked in this order: those that take the type, the generic ones, those of one type

  void AddAdsAllowChecker(AdTypePredicate checker) { _isAdsAllowedPerAdTypeList.Add(checker); }
  void AddAdsAllowChecker(hx::Predicate checker) { _isAdsAllowedGenericList.Add(checker); }
  void AddAdsAllowChecker(AdType type, hx::Predicate checker);
  void RemoveAdsAllowChecker(const AdTypePredicate& checker);
  void RemoveAdsAllowChecker(const hx::Predicate& checker);
  void RemoveAdsAllowChecker(AdType type, const hx::Predicate& checker);
  bool IsAdsAllowed(AdType type) const;

  // Rules: ad_networks_manager_rules.cpp

  /// `reason` says which rule refused, and is emptied when none did.
  bool EvaluateCanShowInterstitial(InterNames placement, int delayFirst, int delay,
                                   std::string& reason) const;
  bool IsCanShowInterstitial(InterNames placement) const;
  bool IsCanShowInterstitial(InterNames placement, std::string& reason) const;
  bool IsCanShowInterstitial(InterNames placement, int delayFirst, int delay) const;
  bool IsCanShowInterstitial(InterNames placement, int delayFirst, int delay,
                             std::string& reason) const;

  void EarlyAddAllowedCondition(hx::Predicate condition) { _earlyConditions.Add(condition); }
  void EarlyRemoveAllowedCondition(const hx::Predicate& condition);
  bool IsEarlyAllowedByConditions() const { return _earlyConditions.AllHold(); }
  bool IsInterEarlyShowedAlready() const;

  bool IsCanShowRewarded() const;
  /// Whether a rewarded video is loaded and not vetoed.
  bool RewardedVideoLoaded() const;

  /// Counts something else as one interstitial of this placement.
  void IncrementShowCounter(InterNames placement);
  /// Counts this moment as an ad on screen.
  void OnAdsWatch() { AdsCounters::SetAdsDisplayed(); }

  // Shows: ad_networks_manager_shows.cpp

  void ShowInterstitial(InterNames placement, hx::Action callback = {});
  void ShowInterstitialEarly(hx::Action callback = {});
  void ShowInterstitialStandard(hx::Action callback = {});
  void ShowInterstitialMidgame(hx::Action callback = {});
  void ShowInterstitialFromResume(hx::Action callback = {});
  void ShowInterstitialWithCustomPlacement(InterNames placement, const std::string& placementText,
                                           hx::Action callback);
  /// A number that is -1 stands for the standard placement's. A forced show skips the rules.
  void ShowInterstitialCustom(hx::Action callback, const std::string& placementText, int delayFirst,
                              int delay, float adbreakTime, int adbreakStartCount, bool isForced);
  void ShowRewardedVideo(RewardedCallback callback, const std::string& placementText,
                         bool withAdbreakSpinner = false, bool isForceSpinner = false);
  /// Reports whether the reward was earned.
  void ShowRewardedVideo(AdResultCallback callback, const std::string& placementText,
                         bool withAdbreakSpinner = false, bool isForceSpinner = false);

  /// Why the last interstitial was asked for.
  const std::string& LastInterTriggerReason() const { return _lastInterTrigger; }
  /// True from the start of its countdown.
  bool IsShowingInterstitial() const;
  bool IsShowingRewarded() const;
  AdStatus GetAdStatus(AdUnitType type) const;

  // For testers: the two waterfalls.
  DynamicAdLoader::DebugInfo GetInterstitialDynamicDebugInfo() const;
  DynamicAdLoader::DebugInfo GetRewardedDynamicDebugInfo() const;
  void ForceLoadInterstitial();
  void ForceLoadRewarded();
  void ResetInterstitialFailureCounts();
  void ResetRewardedFailureCounts();

  // The banner: ad_networks_manager_banner.cpp

  void ShowBanner(const std::string& placement = {});
  void HideBanner();
  bool IsBannerShowing() const;
  bool IsShowingBanner() const { return IsBannerShowing(); }
  /// Tries once a second, for up to five minutes, to get the banner shown.
  void RequestTryShowBannerAfterPolicyMayAllow();

 private:
  struct Relays {
    AdShowRelay show;
    AdRelay displayed, clicked, hidden;
  };
  /// A placement's row of the settings.
  struct Placement {
    const char* text;
    int delayFirst, delay;
    float adbreakTime;
    int adbreakStartCount;
  };

  hx::Routine InitRoutine(Relays relays);
  hx::Routine FetchAdUnits();
  hx::Routine StartProviders();
  bool AreProvidersInitialized() const;
  void RelayProviderEvents(const Relays& relays);
  hx::Routine WaitForUserServiceInitialization();
  hx::Routine StartVungleFpdIntegration();
  hx::Routine WaitForStatusCall();
  void HandlePause(bool paused);

  void OnAdRevenuePaid(const std::string& adUnitId, const AdInfo& info);
  void OnAdClicked(const std::string& adUnitId, const AdInfo& info);
  void LogAdEvent(const std::string& eventKey, const AdInfo& info, int freeSpace);

  Placement PlacementOf(InterNames placement) const;
  /// `reason` may be null, and then nothing is allocated.
  bool PassesRules(InterNames placement, int delayFirst, int delay, std::string* reason) const;
  const char* WhyNotEarly() const;
  bool IsAdReady(AdType type) const;

  void ShowInterstitialInternal(InterNames placement, const std::string& placementText,
                                hx::Action callback, const char* trigger = nullptr);
  hx::Routine ShowingEarlyInter(float delay);

  void CreateBanner();
  void OnBannerShowBlockedByPolicy();
  void OnBannerAdLoadFailedRetry();
  hx::Routine TryShowBannerAfterPolicyMayAllowRoutine();

  InitialisationStatus initialisationStatus = InitialisationStatus::NOT_INITIALISED;
  AdSettings* settings = nullptr;
  std::unique_ptr<AdsCounters> _adsCounters;
  std::unique_ptr<AdMaxProvider> _adMaxProvider;
  std::unique_ptr<AdAdmobProvider> _adAdmobProvider;
  std::unique_ptr<Ads::IAdLoader> adLoader;
  std::unique_ptr<Ads::Banner> _banner;
  std::shared_ptr<BriskoSDK::OnResumeAds> _onResumeAds;
  hx::RoutineHandle _tryShowBannerAfterPolicyRoutine;
  hx::RoutineHandle _onResumeRoutine;

  PredicateList<AdType> _isAdsAllowedPerAdTypeList;
  PredicateList<> _isAdsAllowedGenericList;
  std::array<PredicateList<>, 4> _isAdsAllowedByTypeDict;  // by AdType
  PredicateList<> _earlyConditions;
  std::string _lastInterTrigger;
  hx::DateTime _timeCallRewarded;
};

}  // namespace BriskoSDK
