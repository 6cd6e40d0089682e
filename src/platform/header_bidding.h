#pragma once

#include <string>

#include "platform/outcome.h"

namespace platform {

/// Asks for a bid on one ad, ahead of the mediation's own auction.
struct BidRequest {
  enum class Kind { Banner, Video };

  Kind kind = Kind::Banner;
  int width = 0;
  int height = 0;
  std::string slotId;
  /// Names the mediation that the bid is meant for.
  std::string network;
};

/// The header-bidding SDK.
class HeaderBidding {
 public:
  virtual ~HeaderBidding() = default;

  /// May be called more than once.
  virtual void Initialize(const std::string& appId) = 0;
  virtual void SetTesting(bool enabled) = 0;
  virtual void SetLogging(bool enabled) = 0;
  /// The bid and the error are opaque: either is handed on to the mediation as it is.
  virtual void RequestBid(const BidRequest& request, OnResult<std::string> onDone) = 0;
};

}  // namespace platform
