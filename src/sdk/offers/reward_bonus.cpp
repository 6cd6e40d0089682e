#include "sdk/offers/reward_bonus.h"

#include <fmt/core.h>

#include "ads/ad_types.h"
#include "base/record.h"
#include "sdk/device/push_controller.h"
#include "sdk/offers/reward_bonus_handler.h"

namespace BriskoSDK {

using namespace hx;
using Type = RewardBonusEventType;

namespace {

RewardBonusEvent MakeEvent(Type type, Action onSuccess = {}, Action onCancel = {}) {
  auto data = std::make_shared<RewardBonusEventData>();
  data->eventType = type;
  data->onSuccess = std::move(onSuccess);
  data->onCancel = std::move(onCancel);
  return data;
}

}  // namespace

void RewardBonus::Fields(FieldList& field) {
  BKMetaComponentConfig::Fields(field);
  field("inactivityBonusEnabled", inactivityBonusEnabled);
  field("endGameBonusEnabled", endGameBonusEnabled);
  field("midGameBonusEnabled", midGameBonusEnabled);
  field("midGameReplaceNthInter", midGameReplaceNthInter);
  field("endGameReplaceNthInter", endGameReplaceNthInter);
  field("midGamePopupHeadline", midGamePopupHeadline);
  field("midGamePopupBody", midGamePopupBody);
  field("midGamePopupCoinCounter", midGamePopupCoinCounter);
  field("midGamePopupCloseDelay", midGamePopupCloseDelay);
  field("midGameExpirityTimerEnabled", midGameExpirityTimerEnabled);
  field("midGameExpirityTime", midGameExpirityTime);
  field("inactivityDelay", inactivityDelay);
  field("inactivityDelay2", inactivityDelay2);
  field("inactivityDelay3", inactivityDelay3);
  field("inactivityPushText", inactivityPushText);
  field("inactivityPopupHeadline", inactivityPopupHeadline);
  field("inactivityPopupBody", inactivityPopupBody);
  field("inactivityPopupCoinCounter", inactivityPopupCoinCounter);
}

Ref<RewardBonusHandler> RewardBonus::GetHandler() const { return handler.As<RewardBonusHandler>(); }

void RewardBonus::IncreaseMidGameIntersCounter(int amount) const {
  if (const auto live = GetHandler()) live->_midGameIntersCounter += amount;
}

void RewardBonus::IncreaseEndGameIntersCounter(int amount) const {
  if (const auto live = GetHandler()) live->_endGameIntersCounter += amount;
}

bool RewardBonus::TryShowMidGameBonusOffer(Action successCallback, Action failCallback) const {
  const auto live = GetHandler();
  if (!live || !live->IsMidGameBonusAvailable()) return false;
  live->ShowMidGameBonus(std::move(successCallback), std::move(failCallback));
  return true;
}

bool RewardBonus::TryShowEndGameRewardOffer(Action successCallback, Action failCallback) const {
  const auto live = GetHandler();
  if (!live || !live->IsEndGameBonusAvailable()) return false;
  live->ShowEndGameBonus(std::move(successCallback), std::move(failCallback));
  return true;
}

void RewardBonus::CheckMidSessionsOffer(Action onSuccess, Action onFail) const {
  const auto live = GetHandler();
  if (!live) return onFail();
  live->CheckMidSessionsBonus(MakeEvent(Type::CheckMidSessionsBonus, onSuccess, onFail));
}

void RewardBonus::CheckEndSessionsOffer(Action successCallback, Action failCallback) const {
  const auto live = GetHandler();
  if (!live) return failCallback();
  live->CheckEndSessionsBonus(MakeEvent(Type::CheckEndSessionBonus, successCallback, failCallback));
}

void RewardBonus::CheckInactivityOffer(BoolCallback onComplete) const {
  const auto live = GetHandler();
  if (!live) return onComplete(false);
  live->CheckInactivityOffer(MakeEvent(Type::CheckInactivityBonus), std::move(onComplete));
}

void RewardBonus::Claim(Type type, BoolCallback onComplete, std::string placementId,
                        int coinAmount) const {
  const auto live = GetHandler();
  if (!live) return onComplete(false);
  RewardBonusEvent data = MakeEvent(type);
  data->placementId = std::move(placementId);
  data->coinsAmount = coinAmount;
  const Action done = [data, onComplete] { onComplete(data->isSuccess); };
  if (type == Type::ClaimMidSessionsBonus) live->ClaimMidSessionsOffer(data, done);
  if (type == Type::ClaimEndSessionBonus) live->ClaimEndSessionsOffer(data, done);
  if (type == Type::ClaimInactivityBonus) live->ClaimInactivityOffer(data, done);
}

void RewardBonus::Dismiss(Type type, BoolCallback onComplete) const {
  const auto live = GetHandler();
  if (!live) return onComplete(false);
  RewardBonusEvent data = MakeEvent(type);
  const Action done = [data, onComplete] { onComplete(data->isSuccess); };
  if (type == Type::DismissMidSessionBonus) live->DismissMidSessionOffer(data, done);
  if (type == Type::DismissEndSessionBonus) live->DismissEndSessionOffer(data, done);
  if (type == Type::DismissInactivityBonus) live->DismissInactivityOffer(data, done);
}

void RewardBonus::ClaimMidSessionsOffer(BoolCallback onComplete, std::string placementId,
                                        int coinAmount) const {
  Claim(Type::ClaimMidSessionsBonus, std::move(onComplete), std::move(placementId), coinAmount);
}

void RewardBonus::ClaimEndSessionsOffer(BoolCallback onComplete, std::string placementId,
                                        int coinAmount) const {
  Claim(Type::ClaimEndSessionBonus, std::move(onComplete), std::move(placementId), coinAmount);
}

void RewardBonus::ClaimInactivityOffer(BoolCallback onComplete, std::string placementId,
                                       int coinAmount) const {
  Claim(Type::ClaimInactivityBonus, std::move(onComplete), std::move(placementId), coinAmount);
}

void RewardBonus::DismissMidSessionOffer(BoolCallback onComplete) const {
  Dismiss(Type::DismissMidSessionBonus, std::move(onComplete));
}

void RewardBonus::DismissEndSessionOffer(BoolCallback onComplete) const {
  Dismiss(Type::DismissEndSessionBonus, std::move(onComplete));
}

void RewardBonus::DismissInactivityOffer(BoolCallback onComplete) const {
  Dismiss(Type::DismissInactivityBonus, std::move(onComplete));
}

void RewardBonus::SetMidGameBonusRequiredInter(int interToCheck) const {
  const auto live = GetHandler();
  if (!live) return;
  if (interToCheck < 1 || interToCheck > 3) {
    const std::string name =
        interToCheck == 0 ? NameOf(InterNames::OTHER) : std::to_string(interToCheck);
    return live->LogError("SetMidGameBonusRequiredInter: unsupported interstitial type to check: " +
                          name);
  }
  live->_midGameInterToCheck = static_cast<InterNames>(interToCheck);
}

void RewardBonus::ScheduleInactivityNotifications() const {
  const auto live = GetHandler();
  if (live && inactivityBonusEnabled && live->_hasInactivityOffer) {
    PushController::RescheduleNotifications();
  }
}

}  // namespace BriskoSDK
