/*
 * Drives the engine frame by frame, moving the frozen wall clock by the same step as game time.
 */
#include "engine/scene/headless.h"

#include "base/clock.h"
#include "base/numbers.h"
#include "base/random.h"
#include "engine/scene/engine.h"

namespace hx {

HeadlessHost::HeadlessHost(uint64_t seed) {
  Random::Seed(seed);
  WallClock::Freeze(WallClock::UtcNow());
}

HeadlessHost::~HeadlessHost() { WallClock::Reset(); }

void HeadlessHost::Step() {
  Engine& engine = Engine::Current();
  if (settles) engine.Settle();
  WallClock::Advance(TimeSpan::FromSeconds(kFrameSeconds));
  beforeFrame.Raise();
  engine.Step(kFrameSeconds);
  afterFrame.Raise();
}

void HeadlessHost::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool HeadlessHost::WaitUntil(const Predicate& condition, double seconds) {
  // Half a second gives 30 frames. The condition is tested before each and once after the last, so
  // zero seconds still tests it once.
  for (int frames = RoundToInt(seconds / kFrameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

}  // namespace hx
