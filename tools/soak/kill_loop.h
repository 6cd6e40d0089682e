#pragma once

#include <cstdint>
#include <string>

#include "app/options.h"

namespace soak {

struct KillLoop {
  /// The data folder must be set: the launches share it.
  app::Options options;
  uint64_t seed = 1;
  int kills = 200;
  /// A launch is killed at a random moment between its start and this many wall seconds later.
  double longestLife = 3;
  /// Half of the launches buy revive packs through the store, on a folder of their own.
  bool withPurchases = true;
  /// Where a launch that fails saves its screen, unless empty.
  std::string failureShot;
};

/// What the launches saw.
struct KillReport {
  int kills = 0;
  /// Launches that opened the saved data and checked it, the last one included.
  int checkedLaunches = 0;
  int firstLevel = 0;
  int lastLevel = 0;
  /// Launches that found every paid pack granted once.
  int checkedShops = 0;
};

/// Launches the game again and again, each time playing at random or buying packs until the
/// process is killed at a random moment. Each launch checks that the saved data opens whole; one
/// that plays, that the level is not below what was known to be saved; one that buys, that the
/// shop opens and every pack that the store was paid for was granted, once. Plays and purchases
/// keep folders of their own below the data folder. Throws on the first failure.
KillReport RunKillLoop(const KillLoop& loop);

}  // namespace soak
