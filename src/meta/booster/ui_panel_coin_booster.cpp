/*
 * Runs the panel that trades a rewarded ad for a boost. A reward starts the boost, the booster
 * raises its event, and `UpdateDisplay` then swaps the content and picks one of two timers: one
 * closes the panel while a boost runs, the other brings the close button when none does.
 */
#include "meta/booster/ui_panel_coin_booster.h"

#include "ads/ad_service.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/ui/ui_game_event.h"

using namespace hx;

namespace BriskoSDK {
namespace {

constexpr const char* kPlacement = "zolmetaBooster";

}  // namespace

void UIPanelCoinBooster::Init(const PanelData&) {
  if (!_metaService) _metaService = BriskoMeta::GetServiceStatic<MetaService>();
  if (const Ref<CoinBooster> booster = Booster()) {
    // `Init` may run again on the same panel; without the removal, one change would then update
    // the display twice.
    booster->OnBoostStateChanged.Remove(this, &UIPanelCoinBooster::OnBoostStateChanged);
    booster->OnBoostStateChanged.Add(this, &UIPanelCoinBooster::OnBoostStateChanged);
  }
  if (_btnClose) _btnClose->SetActive(false);
  UpdateDisplay();
}

void UIPanelCoinBooster::OnButtonClick() {
  if (!_adService) return;
  _adService->ShowRewarded(kPlacement, {this, [this](bool isRewarded) {
                                          // The booster is looked up when the ad ends, not when it
                                          // starts.
                                          if (isRewarded && Booster()) Booster()->StartBoost();
                                        }});
}

// By name: a notification may have opened on top meanwhile.
void UIPanelCoinBooster::ClosePanel() {
  if (_uiEvent) _uiEvent->ClosePanel(MetaPanels::kCoinBooster);
}

Ref<CoinBooster> UIPanelCoinBooster::Booster() const {
  return _metaService ? _metaService->GetCoinBooster() : nullptr;
}

void UIPanelCoinBooster::UpdateDisplay() {
  const bool isBoosting = IsBoosting();
  if (_inactiveObject) _inactiveObject->SetActive(!isBoosting);
  if (_iconObject) {
    // The scale is 3.3 (2.2 * 1.5) during a boost and 2.2 otherwise. It is set from constants, so
    // repeated updates don't add up.
    _iconObject->SetLocalScale(
        Vec3(kOriginalIconScale * (isBoosting ? ACTIVE_SCALE : INACTIVE_SCALE)));
  }
  // Each update begins the wait anew, and a boost that ended leaves no pending close behind.
  _autoClose.Stop();
  if (!Owner().IsActive()) return;
  isBoosting ? StartAutoCloseTimer() : StartCloseButtonTimer();
}

void UIPanelCoinBooster::StartCloseButtonTimer() {
  if (!_btnClose) return;
  // When a boost ends with the panel open, the button is hidden again for another 3 s.
  _btnClose->SetActive(false);
  _closeButtonDelay.Stop();
  _closeButtonDelay = RunAfter(kCloseButtonDelay, [this] { _btnClose->SetActive(true); });
}

void UIPanelCoinBooster::StartAutoCloseTimer() {
  _autoClose = RunAfter(AUTO_CLOSE_DELAY, [this] {
    // Asked again after the delay, since the boost may have ended by then.
    if (IsBoosting()) ClosePanel();
  });
}

}  // namespace BriskoSDK
