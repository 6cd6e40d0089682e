/*
 * Decides what stands in the place of an interstitial: a bonus offer, the interstitial itself or
 * nothing. Every request goes through `TryShowRewardOffer`, which first asks the ad manager
 * whether an interstitial is allowed at all and then tries the offer. The outcome reaches
 * `OnBonusSuccess` or `OnBonusFailed`, and these hand control back to the caller through the
 * continuation. The service and the bonus component are looked up on demand and cached.
 */
#include "game/glue/reward_bonus_helper.h"

#include "ads/ad_service.h"
#include "base/static_reset.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/offers/reward_bonus.h"

using namespace hx;
using namespace BriskoSDK;

namespace {

/// Kept for the whole run, since the kit's root outlives every scene.
Ref<AdService> cachedAdService;
Ref<RewardBonus> cachedRewardBonus;
const StaticReset kReset{[] { cachedRewardBonus = nullptr; }};

/// A configuration is kept only once it is the live one: before that a lookup gives a copy.
Ref<RewardBonus> RewardBonusComponent() {
  // A handler marks the live configuration. Without one the lookup is repeated on every call, so a
  // copy taken early is replaced once the live one exists.
  if (cachedRewardBonus && cachedRewardBonus->handler) return cachedRewardBonus;
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  cachedRewardBonus = root ? root->GetMetaComponent<RewardBonus>() : nullptr;
  return cachedRewardBonus;
}

// An end-of-game offer counts against the standard placement, as there are just two offer types.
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

// A failed lookup leaves the cache null, so the next call tries again.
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

// The counters are updated before the continuation runs, so whatever it starts already sees this
// ad counted.
void RewardBonusHelper::OnBonusSuccess(const Ref<AdService>& service, InterNames placement,
                                       const Action& continuation) {
  if (service) service->OnAdsWatch();
  if (const Ref<AdNetworksManager> manager = ManagerOf(service)) {
    manager->IncrementShowCounter(placement);
  }
  Continue(continuation);
}

// Permission is asked again because an offer may have been open since the first check. A positive
// answer also proves that the manager exists, which the next line relies on. The continuation then
// waits for the ad's callback.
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

  // Both callbacks hold their own copies of the service reference and the continuation, since they
  // may run after this function has returned.
  const Action success = [service, placement, continuation] {
    OnBonusSuccess(service, placement, continuation);
  };
  const Action failure = [service, placement, continuation] {
    OnBonusFailed(service, placement, continuation);
  };
  const Ref<RewardBonus> bonus = RewardBonusComponent();
  if (!bonus) return failure();
  // True means the offer has taken over and will report through one of the callbacks. On false
  // nothing was offered, so the count for this type goes up by 1 and the failure path is run here.
  // Without a bonus component that path runs with no count.
  if (type == RewardOfferType::MidGame) {
    if (bonus->TryShowMidGameBonusOffer(success, failure)) return;
    bonus->IncreaseMidGameIntersCounter(1);
  } else {
    if (bonus->TryShowEndGameRewardOffer(success, failure)) return;
    bonus->IncreaseEndGameIntersCounter(1);
  }
  failure();
}

void RewardBonusHelper::ScheduleInactivityNotifications() {
  if (const Ref<RewardBonus> bonus = RewardBonusComponent())
    bonus->ScheduleInactivityNotifications();
}
