/*
 * Sends one bid request and, in its callback, stores the outcome on the ad unit under a key that
 * tells success from failure.
 */
#include "ads/providers/pre_bid.h"

#include "ads/ad_sdks.h"
#include "platform/header_bidding.h"

namespace BriskoSDK {

using namespace hx;

namespace {
/// How the header-bidding SDK knows our mediation.
constexpr const char* kNetworkTag = "Max";
}  // namespace

void PreBid(platform::AdFormat format, const std::string& adUnitId, const std::string& slotId,
            int width, int height, Action proceed) {
  using Kind = platform::BidRequest::Kind;
  // Every format other than Banner is requested as video.
  const Kind kind = format == platform::AdFormat::Banner ? Kind::Banner : Kind::Video;
  // The lambda copies its captures, since the caller's strings may be gone when the answer comes.
  platform::Get<platform::HeaderBidding>().RequestBid(
      {kind, width, height, slotId, kNetworkTag}, [=](const platform::Result<std::string>& bid) {
        Mediation().SetLocalUnitParameter(format, adUnitId,
                                          bid.Ok() ? "amazon_ad_response" : "amazon_ad_error",
                                          bid.error.value_or(bid.value));
        // Runs after a failed bid too, so an error does not hold up the ad.
        proceed();
      });
}

}  // namespace BriskoSDK
