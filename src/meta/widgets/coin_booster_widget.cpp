/*
 * Shows the booster's state in the row and turns a running boost into a request for focus.
 * OnEnable finds the booster and the focus manager and subscribes; from then on the booster's two
 * events drive the display and the trigger, until OnDisable ends both. Without a booster, starting
 * and stopping do nothing and coins come back unboosted.
 */
#include "meta/widgets/coin_booster_widget.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "meta/widgets/panel_widget_controller.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK {

void CoinBoosterWidget::StartBoost() {
  if (_coinBooster) _coinBooster->StartBoost();
}

void CoinBoosterWidget::StopBoost() {
  if (_coinBooster) _coinBooster->StopBoost();
}

int32_t CoinBoosterWidget::CalculateBoostedCoins(int32_t baseCoins) const {
  return _coinBooster ? _coinBooster->CalculateBoostedCoins(baseCoins) : baseCoins;
}

void CoinBoosterWidget::OnCreate() {
  if (!_metaService) _metaService = BriskoMeta::GetServiceStatic<MetaService>();
}

void CoinBoosterWidget::OnEnable() {
  const Ref<PanelWidgetController> widget = Owner().GetInParents<PanelWidgetController>();
  _widgetFocusManager = widget ? widget->GetWidgetFocusManager() : nullptr;
  _coinBooster = _metaService ? _metaService->GetCoinBooster() : nullptr;
  if (!_coinBooster) return;

  _coinBooster->OnBoostStateChanged.Add(this, &CoinBoosterWidget::OnBoostStateChanged);
  _coinBooster->OnBoostTimeUpdate.Add(this, &CoinBoosterWidget::OnBoostTimeUpdate);
  UpdateBoostDisplay();
  // A boost that began while the row was disabled sent its event unheard, so the trigger is caught
  // up here.
  if (_coinBooster->IsBoostActive()) TriggerActivated();
}

void CoinBoosterWidget::OnDisable() {
  if (_coinBooster) {
    _coinBooster->OnBoostStateChanged.Remove(this, &CoinBoosterWidget::OnBoostStateChanged);
    _coinBooster->OnBoostTimeUpdate.Remove(this, &CoinBoosterWidget::OnBoostTimeUpdate);
  }
  // Otherwise the request for focus would outlive the row.
  DeactivateTrigger();
}

void CoinBoosterWidget::OnBoostStateChanged(CoinBooster::BoostState state) {
  UpdateBoostDisplay();
  state == CoinBooster::BoostState::Active ? TriggerActivated() : DeactivateTrigger();
}

void CoinBoosterWidget::UpdateBoostDisplay() {
  const float remaining = _coinBooster->RemainingBoostTime();
  // An active boost with no time left already shows the word.
  if (!_coinBooster->IsBoostActive() || remaining <= 0) return ShowWord("BOOST");
  const int32_t seconds = FloorToInt(remaining);
  // Minutes are not split into hours: 125.8 seconds read 02:05, and 3725 read 62:05.
  ShowTimer(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void CoinBoosterWidget::TriggerActivated() {
  if (!_widgetFocusManager) return;
  // The row's other trigger is withdrawn first, so that it does not stand beside Activated.
  _widgetFocusManager->DeactivateTrigger(WidgetTriggerType::NotActivatedFor30Sec,
                                         WidgetType::Coinbooster);
  _widgetFocusManager->TriggerWidget(WidgetTriggerType::Activated, WidgetType::Coinbooster);
}

void CoinBoosterWidget::DeactivateTrigger() {
  if (!_widgetFocusManager) return;
  _widgetFocusManager->DeactivateTrigger(WidgetTriggerType::Activated, WidgetType::Coinbooster);
}

}  // namespace BriskoSDK
