#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ads/providers/ad_provider.h"
#include "ads/providers/dynamic_ad_loader.h"
#include "ads/providers/impression_book.h"

namespace BriskoSDK {

/// The provider over the mediation SDK, and the only one that shows ads. It keeps an interstitial
/// and a rewarded video loaded, and ends every show with one callback whatever the SDK does.
class AdMaxProvider final : public IAdProvider {
 public:
  /// How long a show that finds nothing loaded waits for an ad, in real seconds.
  static constexpr float kLoadPatience = 10;

  // Start-up and the SDK's events: ad_max_provider.cpp

  std::string GetProviderName() const override { return "Max"; }
  void SetUser(Text userId) override;
  void SetDoNotSell(bool doNotSell) override;
  void SetConsent(bool hasConsent) override;
  bool IsInterstitialAdUnit(Text adUnitId) const;
  bool IsRewardedAdUnit(Text adUnitId) const;

  std::string BuildImpressionId(const AdInfo& info) override { return _impressions.IdOf(info); }
  void OnAdPostImpression(Text, const AdInfo& info) override;
  AdImpressionStats GetImpressionStats(const AdInfo& info) override;

  // Shows: ad_max_provider_shows.cpp

  bool IsAdReady(AdType type) const override;
  bool IsInterstitialShowing() const override { return _interstitial.isRunning; }
  bool IsRewardedShowing() const override { return _rewarded.isRunning; }
  void ShowInterstitial(AdResultCallback onResult, Text placement, float adbreakTime,
                        int adbreakStartCount) override;
  void ShowRewarded(Text adUnitId, AdResultCallback onResult) override;
  void ShowRewarded(AdResultCallback onResult, Text placement, float adbreakTime,
                    int adbreakStartCount) override;

  // Loads and the price floor: ad_max_provider_loads.cpp

  void LoadRewarded(Text adUnitId, AdResultCallback onResult) override;
  DynamicAdLoader::DebugInfo GetInterstitialLoaderDebugInfo() const;
  DynamicAdLoader::DebugInfo GetRewardedLoaderDebugInfo() const;
  void ForceStartInterstitialLoading() { RestartLoading(_interstitial); }
  void ForceStartRewardedLoading() { RestartLoading(_rewarded); }
  void ResetInterstitialFailureCounts();
  void ResetRewardedFailureCounts();

  static float GetV2StoredInterEcpm(float fallback = 0);
  static float GetV2StoredRewardedEcpm(float fallback = 0);
  static float GetV2StoredInterEcpmFloor(float fallback = 0);
  static float GetV2StoredRewardedEcpmFloor(float fallback = 0);
  static bool GetV2StoredInterEcpmFloorUsed();
  static bool GetV2StoredRewardedEcpmFloorUsed();

 private:
  /// What the provider holds of interstitials, or of rewarded videos.
  struct Kind {
    platform::AdFormat format;
    /// Whether `adUnitIds` is a waterfall, and not the single unit.
    bool isMultiAdUnits = false;
    std::vector<std::string> adUnitIds;
    std::unique_ptr<DynamicAdLoader> loader;
    bool hasAskedForBid = false;

    // The current show.
    bool isRunning = false;
    AdResultCallback onResult;
    /// Null until the SDK has displayed the ad.
    AdInfo displayedAd;
    hx::RoutineHandle watchdog;

    bool IsRewarded() const { return format == platform::AdFormat::Rewarded; }
    /// Ends the show and gives its callback.
    AdResultCallback EndShow();
  };

  void StartSdk() override;
  void Subscribe();
  void SubscribeFullScreen(Kind& kind);
  void StartMediation();
  std::vector<std::string> UnitsWithoutDirectDemand() const;
  void OnMaxSdkInitialized();

  void CreateLoader(Kind& kind, const std::vector<std::string>& waterfall, bool isWaterfallOn,
                    Text singleUnit);
  void Load(Kind& kind, Text adUnitId);
  void SetPriceFloor(const Kind& kind, Text adUnitId) const;
  void OnLoaded(Kind& kind, Text adUnitId, const AdInfo& info);
  static void RestartLoading(Kind& kind);

  hx::Task<bool> WaitForAd(Kind* kind);
  hx::Routine LoadThenShowInterstitial(AdResultCallback onResult);
  hx::Routine LoadThenShowRewarded(std::string placement, float adbreakTime, int adbreakStartCount);
  void PresentRewarded(Text adUnitId, Text placement, float adbreakTime, int adbreakStartCount);
  void ShowAfterAdBreak(float adbreakTime, int adbreakStartCount, hx::Action show, hx::Action fail);
  void HandToSdk(Kind& kind, Text adUnitId, Text placement);
  hx::Routine GiveUpOnSilence(Kind* kind, std::string adUnitId);
  void FailShow(Kind& kind);
  void OnDisplayFailed(Kind& kind, Text adUnitId, Text error);
  void OnHidden(Kind& kind, Text adUnitId, const AdInfo& info);

  Kind _interstitial{platform::AdFormat::Interstitial};
  Kind _rewarded{platform::AdFormat::Rewarded};
  bool _rewardReceivedForCurrentShow = false;
  /// The real time at which an interstitial with a placement last went to the SDK.
  double timeShow = -std::numeric_limits<double>::infinity();
  ImpressionBook _impressions;
};

}  // namespace BriskoSDK
