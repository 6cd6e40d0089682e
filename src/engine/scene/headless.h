#pragma once

#include <cstdint>

#include "base/event.h"

namespace hx {

/// Runs the current engine without a window: 60 frames per second of game time, as fast as they can
/// be computed, on a wall clock that moves with them and with seeded random numbers.
class HeadlessHost {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  /// Freezes the wall clock at the present moment. Make it before anything reads that clock.
  explicit HeadlessHost(uint64_t seed = 1);
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;
  ~HeadlessHost();

  void Step();
  void Wait(double seconds);
  /// Runs frames until `condition` holds; false when it does not within `seconds`.
  bool WaitUntil(const Predicate& condition, double seconds);

  /// Whether each frame first lets work on other threads finish (`Engine::Settle`), which makes a
  /// run repeatable. A host that stands in for a window in real time leaves it off, as windows do.
  bool settles = true;

  /// Raised right around each frame, without the wait for loopback requests: for measuring.
  Event<> beforeFrame;
  Event<> afterFrame;
};

}  // namespace hx
