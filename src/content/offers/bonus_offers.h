#pragma once

namespace content {

class Kit;

/// Adds the bonus offers, their two popups and the client's offers catalog. It goes after the
/// backend client and the ad service.
void AddBonusOffers(Kit& kit);

}  // namespace content
