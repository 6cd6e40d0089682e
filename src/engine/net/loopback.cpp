/*
 * Pumps the registered network clients until no more loopback exchanges are awaited than were
 * given up on before, or until a deadline passes.
 */
#include "engine/net/loopback.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/log.h"

namespace hx {
namespace {

constexpr std::chrono::seconds kLongestWait{3};
constexpr std::chrono::microseconds kPollInterval{50};

}  // namespace

void LoopbackTraffic::Settle() {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  int awaited = PumpAndCountAwaited();
  while (awaited > _givenUp) {
    if (std::chrono::steady_clock::now() > deadline) {
      Log::Warning("A server on this machine does not answer; time moves on without it");
      break;
    }
    std::this_thread::sleep_for(kPollInterval);
    awaited = PumpAndCountAwaited();
  }
  // Or a silent server would cost every frame the whole wait.
  _givenUp = awaited;
}

int LoopbackTraffic::PumpAndCountAwaited() const {
  int underWay = 0;
  for (const Callback<int()>& pump : _pumps) underWay += pump();
  // With 3 exchanges under way and 2 held on purpose, 1 is awaited. `countHeld` is not called
  // while nothing is under way.
  return underWay > 0 ? std::max(0, underWay - countHeld()) : 0;
}

}  // namespace hx
