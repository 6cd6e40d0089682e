#pragma once

#include <stdexcept>
#include <string>

#include "ads/ad_settings.h"
#include "ads/ad_types.h"
#include "engine/scene/component.h"

namespace BriskoSDK {

class UIGameEvent;

/// Thrown by the operations that a provider does not offer.
class NotSupported : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// An ad SDK as the manager sees it. An operation that a provider leaves out throws `NotSupported`.
class IAdProvider : public hx::Tracked {
 public:
  using Text = const std::string&;

  bool IsInitialized() const { return _isInitialized; }
  Text BannerIdentifier() const { return _bannerIdentifier; }
  Text InterstitialIdentifier() const { return _interstitialIdentifier; }
  Text RewardedIdentifier() const { return _rewardedIdentifier; }

  /// Asked by every readiness check.
  AdTypePredicate IsAllowed = [](AdType) { return true; };

  hx::Event<bool> OnBannerHeightChanged, OnBannerShow, OnBannerHide;
  hx::Event<bool> OnInterstitialShow, OnInterstitialHide;
  platform::AdEvent OnInterstitialDisplayed, OnInterstitialClicked, OnInterstitialHidden;
  hx::Event<bool> OnRewardedShow, OnRewardedHide;
  platform::AdEvent OnRewardedDisplayed, OnRewardedClicked, OnRewardedHidden;
  platform::AdEvent OnAdRevenuePaid, OnAdLoaded, OnAdClicked, OnAdHidden;
  hx::Event<bool> OnInitialized;

  virtual bool IsInterstitialShowing() const { return false; }
  virtual bool IsRewardedShowing() const { return false; }
  virtual std::string GetProviderName() const = 0;

  /// Starts the SDK. `settings` and `runner` must outlast the provider.
  void Initialize(const AdSettings& settings, AdTypePredicate isAllowed, hx::Component& runner,
                  hx::Ref<UIGameEvent> uiEvent);

  // A countdown of `adbreakTime` seconds, if above 0, comes before the ad.
  virtual void ShowInterstitial(AdResultCallback onResult, Text placement, float adbreakTime,
                                int adbreakStartCount);
  virtual void ShowRewarded(Text adUnitId, AdResultCallback onResult);
  virtual void ShowRewarded(AdResultCallback onResult, Text placement, float adbreakTime,
                            int adbreakStartCount) = 0;
  virtual void ShowBanner(Text adUnitId, AdResultCallback onResult);
  virtual void HideBanner(Text adUnitId);
  virtual void LoadRewarded(Text adUnitId, AdResultCallback onResult);
  virtual void LoadBanner(Text adUnitId, AdResultCallback onResult);
  virtual bool IsAdReady(AdType type) const = 0;
  virtual void ShowAd(AdType type, Text adUnitId, Text placement, float adbreakTime,
                      int adbreakStartCount, AdResultCallback onComplete);

  virtual void OnPause(bool /*paused*/) {}
  virtual void SetUser(Text /*userId*/) {}
  virtual void SetDoNotSell(bool /*doNotSell*/) {}
  virtual void SetConsent(bool /*hasConsent*/) {}

  virtual std::string BuildImpressionId(const AdInfo& info);
  virtual void OnAdPostImpression(Text adUnitId, const AdInfo& info);
  virtual AdImpressionStats GetImpressionStats(const AdInfo& info);

 protected:
  /// Must lead to `ReportInitialized`, unless the SDK stays silent.
  virtual void StartSdk() = 0;
  void ReportInitialized();

  const AdSettings* _settings = nullptr;
  hx::Ref<hx::Component> _runner;
  hx::Ref<UIGameEvent> _uiEvent;

 private:
  [[noreturn]] void Refuse(const char* operation) const;

  bool _isInitialized = false;
  std::string _bannerIdentifier;
  std::string _interstitialIdentifier;
  std::string _rewardedIdentifier;
};

}  // namespace BriskoSDK
