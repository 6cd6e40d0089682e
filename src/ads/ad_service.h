#pragma once

#include <string>

#include "ads/ad_networks_manager.h"
#include "ads/ad_settings.h"
#include "sdk/core/bk_service.h"
#include "sdk/ui/screen_reservations.h"

namespace BriskoSDK {

/// The way to ads for the game and the kits. It decides nothing itself: it owns the settings,
/// starts the manager on its scene object and forwards to it. It completes at once, while the ads
/// are still starting. Every show calls back exactly once.
class AdService final : public BKService, public IBannerSpace {
 public:
  using AdType = BriskoSDK::AdType;
  using AdImpressionStats = BriskoSDK::AdImpressionStats;

  /// The name under which the service is registered.
  static constexpr const char* kServiceName = "AdService";

  AdSettings _default_settings;

  /// True when a full-screen ad is about to show, false when that failed. An ad that did show ends
  /// with `OnAdHidden` instead.
  hx::Event<AdType, bool> OnAdShow;
  /// Interstitials only.
  hx::Event<AdType, const AdInfo&> OnAdDisplayed;
  hx::Event<AdType, const AdInfo&> OnAdClicked;
  hx::Event<AdType, const AdInfo&> OnAdHidden;

  void Initialize() override;
  void UpdateFromRemoteConfig(const std::string& jsonData) override;
  std::string GetDefaultConfigJson() const override;

  /// The live settings, with the backend's ad-unit ids once those have come.
  const AdSettings& Settings() const { return _settings; }
  /// Set whenever the service is initialised.
  hx::Ref<BriskoSDK::AdNetworksManager> AdNetworksManager() const { return _adNetworksManager; }
  hx::Ref<BriskoSDK::AdNetworksManager> GetAdNetworksManager() const { return _adNetworksManager; }
  /// The manager of the kit's ad service, or none before that service is initialised.
  static hx::Ref<BriskoSDK::AdNetworksManager> FindManager();

  /// A standard interstitial. Gives true when it is over, even if it was refused.
  hx::Task<bool> ShowInterstitial();
  // Each reports whether the reward was earned.
  hx::Task<bool> ShowRewarded(std::string placement);
  void ShowRewarded(AdResultCallback callback) { ShowRewarded("", std::move(callback)); }
  void ShowRewarded(const std::string& placement, AdResultCallback callback);

  /// Whether a rewarded video is loaded and not vetoed.
  bool RewardedVideoLoaded() const;
  /// Whether a standard interstitial would show now.
  bool IsInterstitialReady() const;
  /// Whether a rewarded video would show now.
  bool IsRewardedReady() const;
  /// Whether no allow-checker refuses the type.
  bool IsAdsAllowed(AdType type) const;
  bool IsAdsEnabled() const;
  /// Counts this moment as an ad on screen, which restarts every placement's delay.
  void OnAdsWatch();
  float GetBannerHeight() const override;

  // Allow-checkers veto ads. Each addition is one entry, and a removal takes out one equal entry.
  // Before the service is initialised they are logged and ignored.
  void AddAdsAllowChecker(AdTypePredicate checker);
  void RemoveAdsAllowChecker(const AdTypePredicate& checker);
  void AddAdsAllowChecker(hx::Predicate checker);
  void RemoveAdsAllowChecker(const hx::Predicate& checker);
  void AddInterstitialAdsAllowChecker(hx::Predicate checker);
  void RemoveInterstitialAdsAllowChecker(const hx::Predicate& checker);
  void AddRewardedAdsAllowChecker(hx::Predicate checker);
  void RemoveRewardedAdsAllowChecker(const hx::Predicate& checker);
  void AddBannerAdsAllowChecker(hx::Predicate checker);
  void RemoveBannerAdsAllowChecker(const hx::Predicate& checker);
  void AddAudioAdsAllowChecker(hx::Predicate checker);
  void RemoveAudioAdsAllowChecker(const hx::Predicate& checker);

 private:
  template <class... Key>
  void AddChecker(Key... key);
  template <class... Key>
  void RemoveChecker(const Key&... key);

  AdSettings _settings;
  hx::Ref<BriskoSDK::AdNetworksManager> _adNetworksManager;
};

}  // namespace BriskoSDK
