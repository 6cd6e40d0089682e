#pragma once

#include <string_view>

#include "drive/driver.h"
#include "drive/dump.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/test_clock.h"

namespace hx::test {

/// The whole game, freshly installed and headless, before its first frame. A test mixes the
/// commands of helix-drive with calls into the code; a line that fails ends the test.
///
///     TestApp app;
///     app.Run(R"(set /standins/network/reachability "none"
///                expect panels PanelNoInternet)");
///     EXPECT_FALSE(BriskoMeta::IsInitialized());
class TestApp {
 public:
  explicit TestApp(uint64_t seed = 1) : _driver({.dataFolder = folder.Path()}, seed) {}

  void Run(std::string_view script) { _driver.Run(script); }
  void Wait(double seconds) { _driver.Wait(seconds); }
  [[nodiscard]] bool WaitUntil(const Predicate& condition, double seconds = 10) {
    return _driver.WaitUntil(condition, seconds);
  }
  /// See `drive::DumpSection`.
  Json Dump(std::string_view section) { return drive::DumpSection(_driver, section); }

  drive::Driver* operator->() { return &_driver; }
  drive::Driver& operator*() { return _driver; }

  TempFolder folder;
  LogCapture log;

 private:
  TestClock _clock;
  drive::Driver _driver;
};

}  // namespace hx::test
