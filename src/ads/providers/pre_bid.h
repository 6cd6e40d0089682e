#pragma once

#include <string>

#include "platform/ad_mediation.h"

namespace BriskoSDK {

/// Asks the header-bidding SDK for a bid on one slot, attaches the bid or the error to the
/// mediation's ad unit, and then runs `proceed`.
void PreBid(platform::AdFormat format, const std::string& adUnitId, const std::string& slotId,
            int width, int height, hx::Action proceed);

}  // namespace BriskoSDK
