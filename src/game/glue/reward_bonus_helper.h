#pragma once

#include "ads/ad_types.h"
#include "base/callback.h"
#include "base/ref.h"

namespace BriskoSDK {
class AdService;
}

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

  /// The kit's ad service, initialised or not; none without the kit.
  static hx::Ref<BriskoSDK::AdService> AdServiceComponent();
  /// Whether the ad manager would show an interstitial of this placement now.
  static bool CanShowInterstitial(const hx::Ref<BriskoSDK::AdService>& service,
                                  BriskoSDK::InterNames placement);
  /// A bonus ad was watched in place of the interstitial: it counts as one.
  static void OnBonusSuccess(const hx::Ref<BriskoSDK::AdService>& service,
                             BriskoSDK::InterNames placement, const hx::Action& continuation);
  /// No bonus: the interstitial, when still allowed, and then the continuation.
  static void OnBonusFailed(const hx::Ref<BriskoSDK::AdService>& service,
                            BriskoSDK::InterNames placement, const hx::Action& continuation);
};
