#pragma once

#include <optional>
#include <string>

#include "ads/ad_types.h"
#include "base/ref.h"
#include "studio/zolmeta/coin_booster_data.h"

namespace BriskoSDK {
class AdService;
class APIService;
}  // namespace BriskoSDK

namespace TarsenSDK::Zolmeta {

/// A configuration that the kit fetches from the backend.
class IMetaHandler {
 public:
  virtual ~IMetaHandler() = default;
  virtual std::string EndPoint() const = 0;
  virtual bool IsReady() const = 0;
  virtual bool IsOn() const = 0;
  virtual float ReadyTime() const = 0;
  virtual const std::string& Parameters() const = 0;
  virtual void GetConfig() = 0;
};

/// The studio booster's model: its configuration from the backend, the one running booster, whose
/// clock stands still during full-screen ads, and its start and end as told to the backend.
class CoinBoosterHandler final : public IMetaHandler, public hx::Tracked {
 public:
  using AdType = BriskoSDK::AdType;

  std::string EndPoint() const override { return "android/coins-booster-configuration"; }
  bool IsReady() const override { return _isReady; }
  /// Ready, with a popup time and a duration above 0.
  bool IsOn() const override { return _isReady && BoosterDuration > 0 && BoosterPopUpTime > 0; }
  float ReadyTime() const override { return _readyTime; }
  const std::string& Parameters() const override { return _parameters; }

  /// Takes the API service, then asks for the configuration.
  void Setup();
  void GetConfig() override;
  /// Starts a booster of the configured length.
  void AddBoosterData();
  void ResetBoosterData();
  const std::optional<CoinBoosterData>& BoosterData() const { return _coinBoosterData; }
  bool IsPausedForAds() const { return _isPausedForAds; }

  void SubscribeToAdsEvents();
  void UnsubscribeFromAdsEvents();
  void Dispose() { UnsubscribeFromAdsEvents(); }
  void OnAdsShow(AdType adType, bool isShowing);
  void OnAdHidden(AdType adType, const BriskoSDK::AdInfo& info);
  void ResumeFromAdsAndCompensate();

  /// Reads "popup time,duration". Throws for a text that does not give two whole numbers.
  void ApplyParameters(const std::string& parameters);

  int32_t BoosterPopUpTime = 0;
  int32_t BoosterDuration = 0;

 private:
  hx::Ref<BriskoSDK::APIService> apiService;
  hx::Ref<BriskoSDK::AdService> adService;
  std::optional<CoinBoosterData> _coinBoosterData;
  std::string _parameters;
  bool _isReady = false;
  bool _isPausedForAds = false;
  float _adStartedTime = 0;
  float _readyTime = 0;
};

}  // namespace TarsenSDK::Zolmeta
