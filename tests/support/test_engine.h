#pragma once

#include "engine/scene/engine.h"
#include "engine/scene/headless.h"
#include "engine/scene/object.h"
#include "support/log_capture.h"
#include "support/test_clock.h"

namespace hx::test {

/// An empty headless engine for one test: `TestEngine engine;`, then build objects and let time
/// pass. Stored settings live in memory.
class TestEngine {
 public:
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) _host.Step();
  }
  void Wait(double seconds) { _host.Wait(seconds); }
  /// Runs frames until `condition` holds; false when it does not within `seconds`.
  [[nodiscard]] bool WaitUntil(const Predicate& condition, double seconds = 10) {
    return _host.WaitUntil(condition, seconds);
  }

  Engine* operator->() { return &_engine; }

  LogCapture log;

 private:
  TestClock _clock;
  HeadlessHost _host;
  Engine _engine;
};

}  // namespace hx::test
