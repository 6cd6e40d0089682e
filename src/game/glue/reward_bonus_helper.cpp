#include "game/glue/reward_bonus_helper.h"

#include "ads/ad_service.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;
using namespace BriskoSDK;

namespace {

/// Kept for the whole run, since the kit's root outlives every scene.
Ref<AdService> cachedAdService;

InterNames PlacementOf(RewardBonusHelper::RewardOfferType type) {
  return type == RewardBonusHelper::RewardOfferType::MidGame ? InterNames::MIDGAME
                                                             : InterNames::STANDARD;
}

Ref<AdNetworksManager> ManagerOf(const Ref<AdService>& service) {
  return service ? service->AdNetworksManager() : nullptr;
}

void Continue(const Action& continuation) {
  if (continuation) continuation();
}

}  // namespace

Ref<AdService> RewardBonusHelper::AdServiceComponent() {
  if (cachedAdService) return cachedAdService;
  if (const Ref<BriskoMeta> root = BriskoMeta::Existing()) {
    cachedAdService = root->GetService<AdService>(false);
  }
  return cachedAdService;
}

bool RewardBonusHelper::CanShowInterstitial(const Ref<AdService>& service, InterNames placement) {
  const Ref<AdNetworksManager> manager = ManagerOf(service);
  return manager && manager->IsCanShowInterstitial(placement);
}

void RewardBonusHelper::OnBonusSuccess(const Ref<AdService>& service, InterNames placement,
                                       const Action& continuation) {
  if (service) service->OnAdsWatch();
  if (const Ref<AdNetworksManager> manager = ManagerOf(service)) {
    manager->IncrementShowCounter(placement);
  }
  Continue(continuation);
}

void RewardBonusHelper::OnBonusFailed(const Ref<AdService>& service, InterNames placement,
                                      const Action& continuation) {
  if (!CanShowInterstitial(service, placement)) return Continue(continuation);
  ManagerOf(service)->ShowInterstitial(placement, [continuation] { Continue(continuation); });
}

void RewardBonusHelper::TryShowMidGameBonusOffer(Action continuation) {
  TryShowRewardOffer(std::move(continuation), RewardOfferType::MidGame);
}

void RewardBonusHelper::TryShowEndGameRewardOffer(Action continuation) {
  TryShowRewardOffer(std::move(continuation), RewardOfferType::EndGame);
}

void RewardBonusHelper::TryShowRewardOffer(Action continuation, RewardOfferType type) {
  const Ref<AdService> service = AdServiceComponent();
  const InterNames placement = PlacementOf(type);
  if (!CanShowInterstitial(service, placement)) return Continue(continuation);

  // TODO(sdk/offers): once the reward-bonus component exists, ask it first for the offer of this
  // type with `OnBonusSuccess` and `OnBonusFailed` as its answers; when it declines, raise its
  // counter of this type and fail. Without it the interstitial stands.
  OnBonusFailed(service, placement, continuation);
}

void RewardBonusHelper::ScheduleInactivityNotifications() {
  // TODO(sdk/offers): RewardBonusComponent()->ScheduleInactivityNotifications(), when there is one.
}
