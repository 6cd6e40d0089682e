#pragma once

#include <cstdint>

#include "app/options.h"

namespace soak {

struct KillLoop {
  /// The data folder must be set: the launches share it.
  app::Options options;
  uint64_t seed = 1;
  int kills = 200;
  /// A launch is killed at a random moment between its start and this many wall seconds later.
  double longestLife = 3;
};

/// What the launches saw.
struct KillReport {
  int kills = 0;
  /// Launches that opened the saved data and checked it, the last one included.
  int checkedLaunches = 0;
  int firstLevel = 0;
  int lastLevel = 0;
};

/// Launches the game again and again on one data folder, each time playing at random until the
/// process is killed at a random moment. Each launch checks that the saved data opens whole and
/// that the level is not below what was known to be saved. Throws on the first failure.
KillReport RunKillLoop(const KillLoop& loop);

}  // namespace soak
