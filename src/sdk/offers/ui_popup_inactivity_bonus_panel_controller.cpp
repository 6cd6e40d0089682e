/*
 * Fills a bonus popup from its panel data and passes the player's claim or dismissal to the reward
 * service. Closing locks input first and then runs one callback, which unlocks it and closes the
 * panel whatever the service answers, or at once without a service. Init must come before both,
 * since a claim without panel data fails immediately.
 */
#include "sdk/offers/ui_popup_inactivity_bonus_panel_controller.h"

#include "sdk/offers/reward_bonus.h"

namespace BriskoSDK {

using namespace hx;

void UIPopupInactivityBonusPanelController::Init(const PanelData& data) {
  UIPopupBonusPanelControllerBase::Init(data);
  if (!BonusPanelData) return;
  _isDismissing = false;
  if (headerText) headerText->SetText(BonusPanelData->title);
  if (bodyText) bodyText->SetText(BonusPanelData->body);
}

void UIPopupInactivityBonusPanelController::Claim(Callback<void(bool)> callback) {
  if (!_rewardBonus || !BonusPanelData) return callback(false);
  _rewardBonus->ClaimInactivityOffer(std::move(callback), BonusPanelData->PlacementId,
                                     WholeAmount());
}

void UIPopupInactivityBonusPanelController::OnCloseButtonClicked() {
  if (_isDismissing) return;
  // Only Init clears this, so a second tap while the answer is pending logs no second dismissal.
  _isDismissing = true;
  LogEventOfferDismissed();
  SetRaycastBlocker(true);
  const Callback<void(bool)> closed = {this, [this](bool) {
                                         SetRaycastBlocker(false);
                                         ClosePanel();
                                       }};
  if (!_rewardBonus) return closed(false);
  _rewardBonus->DismissInactivityOffer(closed);
}

void UIPopupInactivityBonusPanelController::OnCoinAmountChanged(float amount) {
  UIPopupBonusPanelControllerBase::OnCoinAmountChanged(amount);
  if (BonusPanelData) ShowAmount(BonusPanelData->coinCounter, amount);
}

}  // namespace BriskoSDK
