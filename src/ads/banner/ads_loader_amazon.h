#pragma once

#include <string>

#include "platform/ad_mediation.h"

namespace BriskoSDK::Ads {

/// A way to create the banner.
class IAdLoader : public hx::Tracked {
 public:
  virtual void CreateBanner(const std::string& adUnitId, platform::BannerPosition position) = 0;
};

/// Creates the banner once the header-bidding SDK has answered its request for a bid.
class AdsLoaderAmazon final : public IAdLoader {
 public:
  static constexpr int RemoteBannerWidth = 320;
  static constexpr int RemoteBannerHeight = 50;

  const std::string AmazonAppId;
  const std::string AmazonBannerSlotId;
  const std::string AmazonInterstitialSlotId;
  const std::string AmazonRewardedVideoSlotId;

  /// Starts the header-bidding SDK.
  AdsLoaderAmazon(std::string appId, std::string bannerSlotId, std::string interstitialSlotId,
                  std::string rewardedVideoSlotId);

  void CreateBanner(const std::string& adUnitId, platform::BannerPosition position) override;
};

}  // namespace BriskoSDK::Ads
