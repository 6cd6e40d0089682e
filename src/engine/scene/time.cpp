/*
 * Moves the frame's clocks on by one frame.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace hx::detail {

void Clocks::Advance(double seconds, bool appRunning) {
  ++frame;
  real += seconds;
  if (!appRunning) {
    delta = 0;
    realDelta = static_cast<float>(seconds);
    return;
  }
  const double elapsed = real - realAtLastAppFrame;
  // Capped first, then scaled: a frame of 0.3 s at scale 0.5 adds 0.05 s of game time.
  const double gameElapsed = std::min<double>(elapsed, Time::kLongestFrame) * scale;
  realAtLastAppFrame = real;
  game += gameElapsed;
  realDelta = static_cast<float>(elapsed);
  delta = static_cast<float>(gameElapsed);
}

}  // namespace hx::detail
