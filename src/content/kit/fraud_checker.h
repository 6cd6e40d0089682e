#pragma once

namespace content {

class Kit;

/// Adds the detector of automated play with its check popup, and its heartbeat. Comes after the ad
/// service, which the detector keeps from a blocked player.
void AddFraudDetection(Kit& kit);

}  // namespace content
