#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/temp_folder.h"
#include "simulation/purchases/simulated_store.h"

namespace purchases_sim {

/// What a run of seeds covered.
struct Report {
  uint64_t seeds = 0;
  uint64_t steps = 0;
  uint64_t launches = 0;
  uint64_t kills = 0;
  /// Paid transactions whose grant was checked at the end of their seed.
  uint64_t grantsChecked = 0;
  /// The exceptions the rules allow: consumed 300-900 s from their purchase, and dropped after an
  /// hour.
  uint64_t usedUpWithoutGrant = 0;
  uint64_t expired = 0;
  uint64_t failures = 0;
  /// "state x event", for every purchase of the launch at every step.
  std::set<std::string> pairs;

  void Merge(const Report& other);
  /// One line of figures, and the pairs when asked.
  std::string Text(bool withPairs) const;
  /// A form that `Read` takes back, for runs split over processes.
  std::string Serialize() const;
  static Report Read(const std::string& text);
};

/// How a seed ended: empty `failure` when every invariant held.
struct Outcome {
  std::string failure;
  std::vector<std::string> steps;
};

/// How long a seed plays, and how far the clocks may part.
struct Plan {
  /// World moves before the store answers everything.
  int steps = 120;
  /// The farthest the store's clock runs from the phone's, either way, in seconds.
  double maxDriftSeconds = 240;
};

/// Plays one seed: a player, a store, a phone that dies and a disk that fills, all chosen by the
/// seed, with the real purchases service, manager and reconciliation, and checks the invariants
/// after every step.
Outcome RunSeed(uint64_t seed, const Plan& plan, Report& report);

}  // namespace purchases_sim
