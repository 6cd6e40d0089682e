#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "base/callback.h"
#include "base/ref.h"
#include "engine/scene/headless.h"

namespace bench {

class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - _start).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point _start = Clock::now();
};

/// What the engine spent on one frame, drawing not included.
struct FrameCost {
  double milliseconds = 0;
  /// Calls of operator new on the frame thread.
  int64_t allocations = 0;
};

/// Reports the cost of every frame for as long as it exists.
class FrameMeter : public hx::Tracked {
 public:
  FrameMeter(hx::HeadlessHost& host, hx::Callback<void(const FrameCost&)> onFrame);

 private:
  Stopwatch _watch;
  int64_t _allocationsBefore = 0;
};

/// The value that `share` of the samples do not exceed. Throws when there are none.
double Percentile(std::vector<float> samples, double share);

double ResidentMegabytes();

}  // namespace bench
