#include "standin/backend/backend_settings.h"

#include <fmt/core.h>

namespace standin {
namespace {

void AtLeast(std::string_view member, double value, double least) {
  if (value < least) throw hx::JsonError(fmt::format("{}: must be at least {}", member, least));
}

void AtLeast(std::string_view member, const std::optional<int>& value, double least) {
  if (value) AtLeast(member, *value, least);
}

}  // namespace

void BackendSettings::Check() const {
  AtLeast("status/challengeLimit", status.challengeLimit, 0);
  AtLeast("status/keepAliveMinutes", status.keepAliveMinutes, 0);
  AtLeast("coins/perScore", coins.perScore, 0);
  AtLeast("coins/boosterFactor", coins.boosterFactor, 1);
  // Coins are turned into money by dividing by these.
  AtLeast("coins/perUsd", coins.perUsd, 1);
  if (!(coins.currencyPerUsd > 0)) throw hx::JsonError("coins/currencyPerUsd: must be above 0");
  AtLeast("cashout/waitSeconds", cashout.waitSeconds, 0);
  for (size_t i = 0; i < offers.size(); ++i) {
    AtLeast(fmt::format("offers/{}/coins", i), offers[i].coins, 0);
    AtLeast(fmt::format("offers/{}/lifetimeSeconds", i), offers[i].lifetimeSeconds, 0);
  }
  AtLeast("unifiedIdLifetimeSeconds", unifiedIdLifetimeSeconds, 0);
  AtLeast("commandPendingPolls", commandPendingPolls, 0);
  for (const auto& [name, rule] : script) {
    AtLeast(fmt::format("script/{}/delaySeconds", name), rule.delaySeconds, 0);
    AtLeast(fmt::format("script/{}/times", name), rule.times, 0);
  }
}

}  // namespace standin
