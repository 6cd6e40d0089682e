#pragma once

#include <vector>

#include "base/callback.h"
#include "engine/scene/system.h"

namespace hx {

/// Makes exchanges with this machine seem instant in a headless run: time does not move on while
/// one is under way. Get it with `Engine::Use`.
class LoopbackTraffic final : public System {
 public:
  /// How many clients the local server keeps waiting on purpose. Time moves on without those.
  Callback<int()> countHeld;

  /// For the network clients: `pump` does their pending work without blocking, and returns how
  /// many loopback exchanges are still under way.
  void AddClient(Callback<int()> pump) { _pumps.push_back(std::move(pump)); }

  void Settle() override;

 private:
  int PumpAndCountAwaited() const;

  std::vector<Callback<int()>> _pumps;
  int _givenUp = 0;
};

}  // namespace hx
