#pragma once

#include "base/clock.h"

namespace hx::test {

/// Starts the wall clock where every headless test starts, in that moment's zone, whatever the
/// machine's clock and zone say (HELIX_CLOCK_START in tests/scratch.cmake, which helix-drive
/// reads). A fixture holds one ahead of its `HeadlessHost`, which goes on from there.
struct TestClock {
  TestClock() { WallClock::StartAt(WallClock::Start::Parse(HELIX_TEST_CLOCK_START).value()); }
};

}  // namespace hx::test
