#pragma once

#include <algorithm>
#include <cmath>

#include "base/math.h"
#include "engine/scene/routine.h"

namespace BriskoSDK {

/// Calls `step` once per frame with the share of `duration` that has passed in game time, and last
/// of all with exactly 1.
template <class Step>
hx::Routine AnimateLinear(float duration, Step step) {
  duration = std::max(duration, 0.0001f);
  for (float elapsed = hx::Time::Delta(); elapsed < duration; elapsed += hx::Time::Delta()) {
    step(elapsed / duration);
    co_await hx::NextFrame{};
  }
  step(1.0f);
}

/// Rises from 0 to 1 in the first half of an animation, and falls back in the second.
inline float ThereAndBack(float t) { return 1 - std::abs(2 * t - 1); }

/// As `AnimateLinear`, but easing in and out.
template <class Step>
hx::Routine Animate(float duration, Step step) {
  return AnimateLinear(duration, [step](float t) { step(hx::SmoothStep(0, 1, t)); });
}

}  // namespace BriskoSDK
