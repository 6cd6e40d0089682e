/*
 * Checks the ranges of loaded backend settings, section by section, and gives each check the
 * member's path in the settings file to name in an error.
 */
#include "standin/backend/backend_settings.h"

#include <fmt/core.h>

#include "standin/common/option_checks.h"

namespace standin {

void BackendSettings::Check() const {
  RequireAtLeast("status/challengeLimit", status.challengeLimit, 0);
  RequireAtLeast("status/keepAliveMinutes", status.keepAliveMinutes, 0);
  RequireAtLeast("coins/perScore", coins.perScore, 0);
  // A factor of 1 leaves the coins as they are; 0 would wipe out what a boosted score earns.
  RequireAtLeast("coins/boosterFactor", coins.boosterFactor, 1);
  // Coins are turned into money by dividing by these.
  RequireAtLeast("coins/perUsd", coins.perUsd, 1);
  RequireAbove("coins/currencyPerUsd", coins.currencyPerUsd, 0);
  RequireAtLeast("cashout/waitSeconds", cashout.waitSeconds, 0);
  // Positions count from zero, so the second offer's coins are named "offers/1/coins".
  for (size_t i = 0; i < offers.size(); ++i) {
    RequireAtLeast(fmt::format("offers/{}/coins", i), offers[i].coins, 0);
    RequireAtLeast(fmt::format("offers/{}/lifetimeSeconds", i), offers[i].lifetimeSeconds, 0);
  }
  RequireAtLeast("unifiedIdLifetimeSeconds", unifiedIdLifetimeSeconds, 0);
  RequireAtLeast("commandPendingPolls", commandPendingPolls, 0);
  for (const auto& [name, rule] : script) {
    RequireAtLeast(fmt::format("script/{}/delaySeconds", name), rule.delaySeconds, 0);
    RequireAtLeast(fmt::format("script/{}/times", name), rule.times, 0);
  }
}

}  // namespace standin
