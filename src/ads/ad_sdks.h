#pragma once

#include "engine/scene/routine.h"
#include "platform/ad_mediation.h"
#include "platform/services.h"

namespace BriskoSDK {

/// The mediation SDK. Throws when the run has none.
inline platform::AdMediation& Mediation() { return platform::Get<platform::AdMediation>(); }

/// Waits as long as an SDK may take to put an ad on screen. An ad pauses the app, and that time
/// does not count; so when this ends, the ad has either never come or is gone.
inline hx::Routine OutwaitSilentSdk() {
  constexpr float kPatience = 5;
  for (float waited = 0; waited < kPatience;) {
    co_await hx::NextFrame{};
    waited += std::min(hx::Time::RealDelta(), hx::Time::kLongestFrame);
  }
}

}  // namespace BriskoSDK
