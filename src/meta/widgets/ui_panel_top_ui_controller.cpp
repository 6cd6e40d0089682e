#include "meta/widgets/ui_panel_top_ui_controller.h"

#include "base/numbers.h"
#include "shared/numbers/number_manager.h"
#include "shared/screen/safe_area_adjust.h"

using namespace hx;

namespace BriskoSDK {

void UIPanelTopUIController::OnCreate() {
  if (_numberManager) _numberManager->Init();
  const bool isPlatformUser = _metaService && _metaService->IsBKUser();
  if (_coinContainer) _coinContainer->SetActive(isPlatformUser);
  if (_logoContainer) _logoContainer->SetActive(false);
  if (_logoCenterContainer) _logoCenterContainer->SetActive(false);
  if (!isPlatformUser) return;

  _metaService->OnBalanceUpdated.Add(this, &UIPanelTopUIController::OnBalanceUpdated);
  // The restored balance was announced before any panel existed.
  _latestCoinBalance = _metaService->CurrentBalance().coinBalance;
  UpdateMainCoinBalance();
}

// The game may have fitted its screens before the meta service had its settings.
void UIPanelTopUIController::OnStart() { SafeAreaAdjust::TriggerOthers(true); }

void UIPanelTopUIController::OnTopUIClicked() {
  if (_metaService) _metaService->OpenBKAppIf(&MetaSettings::ShouldOpenBkAppFromTopUI);
}

void UIPanelTopUIController::OnBalanceUpdated(const BalanceData& balance) {
  if (!_newCoinAmountLabel) return;
  _latestCoinBalance = balance.coinBalance;
  _accumulatedCoinAmount = SaturatingAdd(_accumulatedCoinAmount, balance.coinAdded);
  if (_accumulatedCoinAmount == 0) return UpdateMainCoinBalance();

  SetNumber(NUMBER_KEY_NEW_COIN, _accumulatedCoinAmount);
  _coinLabelRoutine.Stop();
  _coinLabelRoutine = StartRoutine(CoinLabelShowAndHoldRoutine());
}

Routine UIPanelTopUIController::CoinLabelShowAndHoldRoutine() {
  _newCoinAmountLabel->Owner().SetActive(true);
  co_await Seconds{_coinLabelShowDuration};
  HideAddedCoins();
  UpdateMainCoinBalance();
}

void UIPanelTopUIController::HideAddedCoins() {
  if (_newCoinAmountLabel) _newCoinAmountLabel->Owner().SetActive(false);
  _accumulatedCoinAmount = 0;
}

void UIPanelTopUIController::SetNumber(const char* id, int64_t value) const {
  if (const auto number = _numberManager ? _numberManager->GetNumber(id) : nullptr) {
    number->Set(value);
  }
}

}  // namespace BriskoSDK
