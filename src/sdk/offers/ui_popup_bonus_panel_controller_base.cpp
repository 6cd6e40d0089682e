/*
 * Runs the shared life of a bonus popup from showing to closing. Init in the typed form stores the
 * record and calls BeginShowing, which binds the coin amount, the close button and the
 * interstitial veto. A change of the amount starts a polling loop that unlocks the claim button
 * once there is a prize and a loaded video. A tap hands over to the derived popup's Claim, and its
 * answer closes the panel. HandleDisable undoes the bindings and clears IsPopupOpened, the flag
 * shared with RewardBonusHandler.
 */
#include "sdk/offers/ui_popup_bonus_panel_controller_base.h"

#include <cmath>

#include "ads/ad_service.h"
#include "base/text.h"
#include "engine/anim/animator.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/offers/reward_bonus.h"
#include "sdk/offers/reward_bonus_handler.h"
#include "sdk/ui/loading_view.h"
#include "sdk/ui/ui_button_extension.h"
#include "sdk/ui/ui_game_event.h"
#include "shared/numbers/number_formatter.h"

namespace BriskoSDK {

using namespace hx;

namespace {

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
void ShowOwner(const Ref<T>& component, bool shown) {
  if (component) component->Owner().SetActive(shown);
}

}  // namespace

Ref<RewardBonusHandler> BonusPopupController::Handler() const {
  return _rewardBonus ? _rewardBonus->GetHandler() : nullptr;
}

// Without a handler there is no flag to read, and interstitials stay allowed.
bool BonusPopupController::IsCanShowAds() const {
  const auto handler = Handler();
  return !handler || !handler->IsPopupOpened;
}

// Reached from both OnEnable and BeginShowing, so it has to tolerate running twice for one
// showing.
void BonusPopupController::HandleEnable() {
  StopCheckingAds();
  // Each registration is held once: a second enable for the same showing replaces the first.
  if (_boundAmount) _boundAmount->Unsubscribe({this, &BonusPopupController::OnCoinAmountChanged});
  _boundAmount = GetCoinAmount();
  if (_boundAmount) {
    _boundAmount->Subscribe({this, &BonusPopupController::OnCoinAmountChanged}, true);
  }
  if (_closeButton) {
    _closeButton->onClick.Remove(this, &BonusPopupController::OnCloseButtonClicked);
    _closeButton->onClick.Add(this, &BonusPopupController::OnCloseButtonClicked);
  }
  SetRaycastBlocker(false);
  if (const auto handler = Handler()) handler->IsPopupOpened = true;
  if (_adService) {
    _adService->RemoveInterstitialAdsAllowChecker({this, &BonusPopupController::IsCanShowAds});
    _adService->AddInterstitialAdsAllowChecker({this, &BonusPopupController::IsCanShowAds});
  }
}

void BonusPopupController::HandleDisable() {
  if (_boundAmount) _boundAmount->Unsubscribe({this, &BonusPopupController::OnCoinAmountChanged});
  // Forgetting the amount keeps the next enable from unsubscribing from a record that is no longer
  // shown.
  _boundAmount = nullptr;
  if (_closeButton) _closeButton->onClick.Remove(this, &BonusPopupController::OnCloseButtonClicked);
  StopCheckingAds();
  if (const auto handler = Handler()) handler->IsPopupOpened = false;
  if (_adService) {
    _adService->RemoveInterstitialAdsAllowChecker({this, &BonusPopupController::IsCanShowAds});
  }
}

// The shown event is logged here and not in HandleEnable, so merely enabling the object again does
// not count as another offer shown.
void BonusPopupController::BeginShowing() {
  _rewardedReady = false;
  if (_claimButton) _claimButton->SetLoading(true);
  HandleEnable();
  LogEventOfferShown();
}

void BonusPopupController::OnCoinAmountChanged(float amount) {
  // The whole part decides: 0.9 becomes 0 and is not ready, 1.5 becomes 1 and is. Infinity needs
  // its own test because it would pass the comparison; NaN fails it.
  _prizeValueReady = !std::isinf(amount) && std::trunc(amount) > 0;
  ShowOwner(_loadingView, !_prizeValueReady);
  ShowOwner(_coinAmountLabel, _prizeValueReady);
  StartCheckingAds();
}

// The fraction is cut off before formatting, as in the readiness test, so 12.9 is passed on as 12.
void BonusPopupController::ShowAmount(const std::string& format, float amount) {
  if (!_coinAmountLabel) return;
  const std::string number = GameShell::GSUINumberFormatter::FormatNumber(
      BigInt(static_cast<int64_t>(std::trunc(amount))), 10);
  // The format comes from remote configuration: a broken one shows the bare number.
  _coinAmountLabel->SetText(FormatPattern(format, {number}).value_or(number));
}

void BonusPopupController::StopCheckingAds() { _adCheck.Stop(); }

// Stops the previous loop first, so that two loops never share the retry counter. While the owner
// is inactive the state is reset but no loop starts.
void BonusPopupController::StartCheckingAds() {
  StopCheckingAds();
  _rewardedRetryCount = 0;
  _rewardedReady = false;
  Show(_errorRect, false);
  Show(_prizeRect, true);
  if (Owner().IsActive()) _adCheck = StartRoutine(CheckRewardedLoop());
}

// Makes up to 20 attempts with 2 seconds of real time between them, so it gives up after about 38
// seconds.
Routine BonusPopupController::CheckRewardedLoop() {
  try {
    while (!_rewardedReady) {
      _rewardedReady = _adService && _adService->IsRewardedReady() && _prizeValueReady;
      UpdateClaimButton(_rewardedReady);
      UpdateVisualState(false);
      // The 20th failure raises the count to 20 and breaks without another pause. The visual
      // update above ran with 19, so it is the one after the loop that brings up the error.
      if (!_rewardedReady && ++_rewardedRetryCount > MaxRetryFetchAdCount - 1) break;
      co_await RealSeconds{RetryInterval / 1000.0};
    }
  } catch (const std::exception& failure) {
    BriskoMeta::LogError(std::string("[Popup Bonus] CheckRewardedLoop: Exception: ") +
                         failure.what());
    // Forced, because the retry count may still be below the limit and would otherwise show the
    // prize.
    UpdateVisualState(true);
    co_return;
  }
  UpdateClaimButton(_rewardedReady);
  UpdateVisualState(false);
}

void BonusPopupController::UpdateClaimButton(bool ready) {
  if (_claimButton) _claimButton->SetLoading(!ready);
}

void BonusPopupController::UpdateVisualState(bool forceErrorState) {
  if (!_errorRect || !_prizeRect) return;
  if (forceErrorState) {
    Show(_errorRect, true);
    Show(_prizeRect, false);
    return;
  }
  const bool ok = _rewardedRetryCount < MaxRetryFetchAdCount;
  ShowOwner(_loadingView, ok && !_prizeValueReady);
  Show(_errorRect, !ok);
  Show(_prizeRect, ok);
}

// The button and the blocker are set before Claim starts, so a second tap cannot begin another
// claim while the video or the request runs.
void BonusPopupController::OnClickClaim() {
  if (_claimButton) _claimButton->SetDisabled(true);
  SetRaycastBlocker(true);
  LogEventOfferTapped();
  Claim({this, &BonusPopupController::OnClaim});
}

// A failed claim closes the popup too; it just leaves out the claimed event.
void BonusPopupController::OnClaim(bool isSuccess) {
  if (isSuccess) LogEventOfferClaimed();
  ClosePanel();
}

void BonusPopupController::ClosePanel() {
  if (_animator) _animator->SetTrigger("Hide");
  // By name: a panel opened over this one during the claim must not be closed in its place.
  if (_uiEvent) _uiEvent->ClosePanel(PanelName());
}

void BonusPopupController::SetRaycastBlocker(bool shown) { Show(_raycastBlocker, shown); }

void BonusPopupController::LogOfferEvent(const std::string& name) const {
  if (_analytics) _analytics->LogEvent(name, TextMap{{"offertype", GetAnalyticsOfferType()}});
}

}  // namespace BriskoSDK
