/*
 * Creates the banner through a header-bidding request, with the actual creation handed over as a
 * callback. The constructor starts the bidding SDK, so a loader has to exist before a bid can be
 * asked for. CreateBanner uses the banner slot; the other slot ids are only kept here.
 */
#include "ads/banner/ads_loader_amazon.h"

#include "ads/ad_sdks.h"
#include "ads/banner/banner.h"
#include "ads/providers/pre_bid.h"
#include "platform/header_bidding.h"

namespace BriskoSDK::Ads {

using namespace hx;

AdsLoaderAmazon::AdsLoaderAmazon(std::string appId, std::string bannerSlotId,
                                 std::string interstitialSlotId, std::string rewardedVideoSlotId)
    : AmazonAppId(std::move(appId)),
      AmazonBannerSlotId(std::move(bannerSlotId)),
      AmazonInterstitialSlotId(std::move(interstitialSlotId)),
      AmazonRewardedVideoSlotId(std::move(rewardedVideoSlotId)) {
  auto& sdk = platform::Get<platform::HeaderBidding>();
  // Reads the member, since the parameter appId has been moved from by now.
  sdk.Initialize(AmazonAppId);
  sdk.SetTesting(false);
  sdk.SetLogging(false);
}

void AdsLoaderAmazon::CreateBanner(const std::string& adUnitId, platform::BannerPosition position) {
  // Captures by value, because the callback may run after the caller's string is gone.
  const auto create = [adUnitId, position] {
    Mediation().CreateBanner(adUnitId, position);
    Mediation().SetBannerBackground(adUnitId, kBlack);
    Mediation().SetBannerWidth(adUnitId, Banner::kWidth);
  };
  PreBid(platform::AdFormat::Banner, adUnitId, AmazonBannerSlotId, RemoteBannerWidth,
         RemoteBannerHeight, {this, create});
}

}  // namespace BriskoSDK::Ads
