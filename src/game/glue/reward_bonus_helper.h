#pragma once

#include "base/callback.h"

/// Asks the rewards kit for a bonus offer in place of an interstitial. The continuation runs once
/// the offer or the ad is over, or at once when neither may be shown.
class RewardBonusHelper {
 public:
  enum class RewardOfferType { MidGame = 0, EndGame = 1 };

  RewardBonusHelper() = delete;

  static void TryShowRewardOffer(hx::Action continuation, RewardOfferType type);
  static void TryShowMidGameBonusOffer(hx::Action continuation = nullptr);
  static void TryShowEndGameRewardOffer(hx::Action continuation = nullptr);
  static void ScheduleInactivityNotifications();
};
