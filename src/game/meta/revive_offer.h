#pragma once

#include <string_view>

#include "engine/scene/component.h"

/// Shows its child "AnChanceToGetRevive", at most hourly, to a player who is short of revives.
class M_ChanceToGetReviveShowCheck : public hx::Component {
 public:
  /// The stored key of the time at which the offer was last taken.
  static constexpr std::string_view strLoginSeeAdGetReward = "LoginSeeAdGetReward_Time";

  void OnStart() override;

 private:
  bool IsDue() const;
};
