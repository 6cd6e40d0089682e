#pragma once

#include "debugtools/debugger/debug_screen.h"

namespace BriskoSDK::Debugger {

/// Forces the reward-bonus offers: raises the interstitial counters past every threshold and asks
/// for the offers.
class DebugRewardBonusScreen final : public AutoRegisterDebugScreen {
 public:
  int SortOrder() const override { return 4; }
  std::string DefaultScreenName() const override { return "Reward Bonus"; }

 protected:
  void DrawScreen() override;
};

}  // namespace BriskoSDK::Debugger
