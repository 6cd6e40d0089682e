#include "game/glue/reward_bonus_helper.h"

using namespace hx;

void RewardBonusHelper::TryShowMidGameBonusOffer(Action continuation) {
  TryShowRewardOffer(std::move(continuation), RewardOfferType::MidGame);
}

void RewardBonusHelper::TryShowEndGameRewardOffer(Action continuation) {
  TryShowRewardOffer(std::move(continuation), RewardOfferType::EndGame);
}

void RewardBonusHelper::TryShowRewardOffer(Action continuation, RewardOfferType /*type*/) {
  // TODO(ads): cache AdServiceComponent() = GetService<AdService>(false). The placement is MIDGAME
  // for MidGame and STANDARD for EndGame. Only while CanShowInterstitial(service, placement) does
  // the offer go on; OnBonusFailed shows the placement's interstitial if that still holds and then
  // continues; OnBonusSuccess calls OnAdsWatch and IncrementShowCounter(placement), then continues.
  // TODO(sdk/offers): cache RewardBonusComponent() = GetMetaComponent<RewardBonus>(); ask its
  // TryShowMidGameBonusOffer or TryShowEndGameRewardOffer(success, failure); on false call its
  // Increase{Mid,End}GameIntersCounter(1) and then failure. Without it, just call failure.
  continuation();
}

void RewardBonusHelper::ScheduleInactivityNotifications() {
  // TODO(sdk/offers): RewardBonusComponent()->ScheduleInactivityNotifications(), when there is one.
}
