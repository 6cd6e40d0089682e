// Offers in place of an interstitial, in a round and after it.

#include "sdk/offers/reward_bonus_handler.h"

#include <stdexcept>

#include "ads/ad_service.h"
#include "backend/api_service.h"
#include "brisko/gameapi/game-offer.pb.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/offers/bonus_panel_data.h"
#include "sdk/ui/ui_game_event.h"

namespace BriskoSDK {

using namespace hx;
namespace offers = brisko::gameapi::offers;

namespace {

/// The every-Nth rule: N of 0 or less behaves as 1.
bool IsChanceDue(int counter, int nth) { return counter >= nth - 1; }

}  // namespace

void RewardBonusHandler::LogError(std::string_view message) const {
  BriskoMeta::LogError("[RewardBonusHandler] " + std::string(message));
}

// Checks the interstitial placement as well as the rewarded video, because the bonus stands in for
// an interstitial that could have been shown.
bool RewardBonusHandler::IsMidGameBonusAvailable() const {
  if (!config || !config->midGameBonusEnabled) return false;
  const auto manager = AdService::FindManager();
  if (!manager || !manager->IsCanShowInterstitial(_midGameInterToCheck)) return false;
  if (!manager->IsCanShowRewarded()) return false;
  // With N = 2 a counter of 0 fails (0 >= 1) and a counter of 1 passes, so the second chance
  // becomes a bonus. With N = 0 the test is counter >= -1, which holds from the first chance on.
  return IsChanceDue(_midGameIntersCounter, config->midGameReplaceNthInter);
}

bool RewardBonusHandler::IsEndGameBonusAvailable() const {
  if (!_adService || !_adService->IsRewardedReady()) return false;
  if (!config || !IsChanceDue(_endGameIntersCounter, config->endGameReplaceNthInter)) return false;
  return config->endGameBonusEnabled;
}

// The counter goes back to 0 before anything can fail, so an attempt that finds no offer still
// starts the count towards the Nth chance again. When the bonus is switched off, onFail runs
// synchronously, before this method returns.
void RewardBonusHandler::ShowMidGameBonus(Action onSuccess, Action onFail) {
  _midGameIntersCounter = 0;
  if (!config || !config->midGameBonusEnabled) return onFail();
  auto data = std::make_shared<RewardBonusEventData>();
  data->eventType = RewardBonusEventType::CheckMidSessionsBonus;
  data->onSuccess = std::move(onSuccess);
  data->onCancel = std::move(onFail);
  CheckMidSessionsBonus(std::move(data));
}

void RewardBonusHandler::ShowEndGameBonus(Action onSuccess, Action onFail) {
  _endGameIntersCounter = 0;
  if (!config || !config->endGameBonusEnabled) return onFail();
  auto data = std::make_shared<RewardBonusEventData>();
  data->eventType = RewardBonusEventType::CheckEndSessionBonus;
  data->onSuccess = std::move(onSuccess);
  data->onCancel = std::move(onFail);
  CheckEndSessionsBonus(std::move(data));
}

void RewardBonusHandler::CheckMidSessionsBonus(RewardBonusEvent data) {
  CheckSessionsBonus(std::move(data), true);
}

void RewardBonusHandler::CheckEndSessionsBonus(RewardBonusEvent data) {
  CheckSessionsBonus(std::move(data), false);
}

// Serves both kinds of round; isMidSession picks the backend request and is passed on to the
// panel. The task captures the shared event data by value, which keeps the callbacks alive across
// the await.
void RewardBonusHandler::CheckSessionsBonus(RewardBonusEvent data, bool isMidSession) {
  StartTask(this, [this, data, isMidSession]() -> Routine {
    UIPopupMidEndSessionsBonusPanelData panel;
    panel.isMidSession = isMidSession;
    panel.title = config->midGamePopupHeadline;
    panel.body = config->midGamePopupBody;
    panel.coinCounter = config->midGamePopupCoinCounter;
    panel.closeDelay = config->midGamePopupCloseDelay;
    panel.expirityTimerEnabled = config->midGameExpirityTimerEnabled;
    panel.expirityTime = config->midGameExpirityTime;
    // The panel receives copies of both callbacks, so data->onCancel is still usable at the end of
    // the task if no panel opens.
    panel.OnCancelCallback = data->onCancel;
    panel.OnSuccessCallback = data->onSuccess;
    bool opened = false;
    try {
      APIService::RewardBonusOfferStatus status;
      if (_apiService) {
        status = isMidSession ? co_await _apiService->GetMidRewardOfferStatus()
                              : co_await _apiService->GetEndRewardOfferStatus();
      }
      if (status.ShouldShow) {
        const offers::UserOffer& offer = *status.RewardedOffer;
        // The throw is caught below, where it is logged and leaves opened false, so a malformed
        // offer ends in onCancel like a missing one.
        if (!offer.has_rewarded_video_offer_configuration()) {
          throw std::runtime_error("the offer has no rewarded video configuration");
        }
        panel.coinAmount->SetValue(static_cast<float>(offer.coins_to_earn()));
        panel.PlacementId = offer.rewarded_video_offer_configuration().placement_id();
        if (_UIEvent) _UIEvent->OpenPanel(std::move(panel));
        // Set after OpenPanel, so an exception thrown while opening still counts as not opened.
        opened = true;
      }
    } catch (const std::exception& failure) {
      LogError(std::string("CheckSessionsBonus: ") + failure.what());
    }
    // Once the panel has been opened, reporting the outcome is its job; calling onCancel here as
    // well would report the attempt twice.
    if (!opened) data->onCancel();
  });
}

// Plays the video first and asks the backend to consume the offer only if the video was earned.
// The outcome is left in data->isSuccess, and onComplete follows on failure and after a caught
// exception too.
void RewardBonusHandler::ClaimOffer(RewardBonusEvent data, Action onComplete, OfferType offerType) {
  StartTask(this, [this, data, onComplete, offerType]() -> Routine {
    bool result = false;
    try {
      // Without an ad service the && stops before the await, so the claim counts as not earned.
      const bool earned = _adService && co_await _adService->ShowRewarded(data->placementId);
      if (earned && _apiService) {
        result = co_await _apiService->ClaimRewardOffer(offerType, true);
      } else if (_apiService) {
        // The answer to this refusal is not kept: result stays false, because the claim itself did
        // not succeed.
        co_await _apiService->DismissRewardOffer(offerType);
      }
    } catch (const std::exception& failure) {
      LogError(std::string("ClaimOffer: ") + failure.what());
      result = false;
    }
    // Written before onComplete, which takes no argument, so a callback that reads the event data
    // finds the final result.
    data->isSuccess = result;
    onComplete();
  });
}

// Without an API service, or when the request throws, the result stays false and onComplete still
// runs.
void RewardBonusHandler::DismissOffer(RewardBonusEvent data, Action onComplete,
                                      OfferType offerType) {
  StartTask(this, [this, data, onComplete, offerType]() -> Routine {
    bool result = false;
    try {
      if (_apiService) result = co_await _apiService->DismissRewardOffer(offerType);
    } catch (const std::exception& failure) {
      LogError(std::string("DismissOffer: ") + failure.what());
    }
    data->isSuccess = result;
    onComplete();
  });
}

// Claims and refusals in a round and after it send the same offer type, so the backend call does
// not tell the two apart; they differ in the status request of CheckSessionsBonus.
void RewardBonusHandler::ClaimMidSessionsOffer(RewardBonusEvent data, Action onComplete) {
  ClaimOffer(std::move(data), std::move(onComplete), offers::REWARDED_VIDEO);
}

void RewardBonusHandler::ClaimEndSessionsOffer(RewardBonusEvent data, Action onComplete) {
  ClaimOffer(std::move(data), std::move(onComplete), offers::REWARDED_VIDEO);
}

void RewardBonusHandler::DismissMidSessionOffer(RewardBonusEvent data, Action onComplete) {
  DismissOffer(std::move(data), std::move(onComplete), offers::REWARDED_VIDEO);
}

void RewardBonusHandler::DismissEndSessionOffer(RewardBonusEvent data, Action onComplete) {
  DismissOffer(std::move(data), std::move(onComplete), offers::REWARDED_VIDEO);
}

}  // namespace BriskoSDK
