#pragma once

#include <memory>

#include "engine/scene/routine.h"
#include "protocol/forward.h"

namespace BriskoSDK {

/// The offers catalog as the API service sees it; the bonus offers implement it.
class IOffersHandler {
 public:
  using OfferType = brisko::gameapi::offers::OfferType;
  using UserOfferPtr = std::shared_ptr<const brisko::gameapi::offers::UserOffer>;

  virtual ~IOffersHandler() = default;

  /// The user's active offer of that type, made if need be; null when there is none.
  virtual hx::Task<UserOfferPtr> TryGetUserOffer(OfferType type) = 0;
  /// Whether the backend accepted the claim.
  virtual hx::Task<bool> TryConsumeOffer(OfferType type) = 0;
  /// Whether there was an offer and the backend accepted its dismissal.
  virtual hx::Task<bool> TryDismissOffer(OfferType type) = 0;
};

}  // namespace BriskoSDK
