/*
 * Runs the card that stacks rows for the balance, the booster and the cashout. The settings decide
 * which rows stay in _items, and the events of the balance and the cashout are heard only for rows
 * that are enabled. A balance update feeds the label through AddCoins and then AnnounceBalance. A
 * tap goes through RowAt to a row, whose type decides between the booster's panel, the cashout
 * sheet and the BK app.
 */
#include "meta/widgets/panel_widget_controller.h"

#include "base/numbers.h"
#include "engine/ui/layout.h"
#include "meta/cashout/ui_cashout_controller.h"
#include "meta/widgets/cashout_widget.h"
#include "meta/widgets/coin_booster_widget.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/ui/ui_game_event.h"

using namespace hx;

namespace BriskoSDK {

void PanelWidgetController::OnCreate() {
  // Comes first because it also looks up _metaService, on which the base class and the checks
  // below depend.
  ApplyWidgetItemToggles();
  CoinCardController::OnCreate();
  if (IsBKUser() && IsRowEnabled(WidgetType::CoinBalance)) {
    _metaService->OnBalanceUpdated.Add(this, &PanelWidgetController::OnBalanceUpdated);
  }
  if (IsBKUser() && IsRowEnabled(WidgetType::Cashout)) {
    _metaService->OnCashoutDataUpdated.Add(this, &PanelWidgetController::OnCashoutDataUpdated);
  }
  TakeStackRectangles();
  UpdateNotificationVisibility();
  UpdateExtensionArea();
  InitializeFocusManager();
  SetDebugStateVisible(_showDebugState);
}

void PanelWidgetController::Init(const PanelData& data) {
  if (!data) return;
  ApplyWidgetItemToggles();
  UpdateExtensionArea();
}

void PanelWidgetController::OnFrame() {
  CoinCardController::OnFrame();
  if (_showDebugState && _debugStateText && _widgetFocusManager) {
    _debugStateText->SetText(_widgetFocusManager->GetDebugStateText());
  }
}

void PanelWidgetController::SetDebugStateVisible(bool isVisible) {
  _showDebugState = isVisible;
  if (_debugStateText) _debugStateText->Owner().SetActive(isVisible);
}

// Rows

std::optional<WidgetType> PanelWidgetController::TypeOf(const PanelWidgetItem& item) {
  if (dynamic_cast<const CoinBalanceWidget*>(&item)) return WidgetType::CoinBalance;
  if (dynamic_cast<const CoinBoosterWidget*>(&item)) return WidgetType::Coinbooster;
  if (dynamic_cast<const CashoutWidget*>(&item)) return WidgetType::Cashout;
  return std::nullopt;
}

bool PanelWidgetController::IsRowEnabled(std::optional<WidgetType> type) const {
  // A row of unknown type has no setting and stays on, as does every row when there is no service.
  if (!type || !_metaService) return true;
  const MetaSettings& settings = _metaService->Settings();
  if (type == WidgetType::CoinBalance) return settings.WidgetCoinBalanceEnabled;
  if (type == WidgetType::Coinbooster) return settings.WidgetCoinBoosterEnabled;
  // Cashout is all that remains of the three types that TypeOf returns.
  return settings.WidgetCashOutEnabled;
}

void PanelWidgetController::ApplyWidgetItemToggles() {
  if (!_metaService) _metaService = BriskoMeta::GetServiceStatic<MetaService>();
  if (_items.empty()) return;

  // The loop below dereferences each entry, so nulls must go first.
  std::erase(_items, nullptr);
  for (const Ref<PanelWidgetItem>& item : _items)
    item->Owner().SetActive(IsRowEnabled(TypeOf(*item)));
  // The row's own flag counts here: IsActive would also depend on the parents, and a card that is
  // itself inactive would lose all its rows.
  std::erase_if(_items, [](const auto& item) { return !item->Owner().IsActiveSelf(); });
  if (!_itemsLayout) return;

  // The stack may hold rows that the list does not.
  for (const Ref<Object>& child : _itemsLayout->Owner().ChildrenSnapshot()) {
    const Ref<PanelWidgetItem> item = child->Get<PanelWidgetItem>();
    if (item && !IsRowEnabled(TypeOf(*item))) child->SetActive(false);
  }
  _itemsLayout->Rectangle().RebuildLayoutNow();
}

void PanelWidgetController::OnBalanceUpdated(const BalanceData& balance) {
  if (!Owner().IsActive()) return;
  const bool hasNewCoins = balance.coinAdded > 0;
  if (hasNewCoins) {
    // Before AnnounceBalance, so that a label that is about to rise already carries the new sum.
    AddCoins(balance.coinAdded);
    if (_widgetFocusManager) {
      _widgetFocusManager->TriggerWidget(WidgetTriggerType::CoinEarned, WidgetType::CoinBalance);
    }
  }
  AnnounceBalance(balance.coinBalance, hasNewCoins);
}

void PanelWidgetController::UpdateImageBackgroundPosition(Vec2 position) {
  // The small tolerance lets a card at the centre count as left despite rounding. Left gives 1,
  // and right gives -1, which mirrors.
  const float side = position.x <= Centre().x + 0.01f ? 1 : -1;
  if (_imageBackground) SetScale(_imageBackground->Owner(), kHorizontal, side);
  if (_notificationIcon) SetScale(_notificationIcon->Owner(), kHorizontal, side);
  for (const Ref<PanelWidgetItem>& item : _items) {
    if (item && item->_notificationIcon)
      SetScale(item->_notificationIcon->Owner(), kHorizontal, side);
  }
}

// Taps

void PanelWidgetController::OnPointerUp(PointerEvent& event) {
  if (_isAnimatingWidgetPosition) return;
  // An extended card takes each release as a tap on a row; passing over the base class means that
  // no place is saved.
  _isContainerExtended ? OnWidgetClicked(event.position) : CoinCardController::OnPointerUp(event);
}

void PanelWidgetController::OnWidgetClicked(Vec2 screenPoint) {
  const Ref<PanelWidgetItem> row = RowAt(screenPoint);
  const std::optional<WidgetType> type = row ? TypeOf(*row) : std::nullopt;
  // Handled before the check for the service, since this panel needs only _uiEvent.
  if (type == WidgetType::Coinbooster) {
    if (_uiEvent) _uiEvent->OpenPanel(MetaPanels::kCoinBooster);
    return;
  }
  if (!_metaService) return;
  // Without a deep link a tap on the cashout row falls through to the app, like one on the
  // balance.
  if (type == WidgetType::Cashout && !_metaService->CurrentCashoutData().cashoutDeepLink.empty()) {
    return OpenCashoutSheet();
  }
  _metaService->OpenBKAppIf(&MetaSettings::ShouldOpenBkAppFromWidget);
}

// Tries the rows' own rectangles first. Failing that, a collapsed card works the row out from the
// height of the touch, and an extended one takes the row in focus. The result can be null, which
// OnWidgetClicked allows for.
Ref<PanelWidgetItem> PanelWidgetController::RowAt(Vec2 screenPoint) const {
  for (const Ref<PanelWidgetItem>& item : _items) {
    if (item && item->Rectangle().ContainsScreenPoint(screenPoint)) return item;
  }
  int index = _currentFocusIndex;
  if (!_isContainerExtended && _itemsLayoutRect && _itemHeight > 0) {
    // Grows downwards from the layout's anchored height: at 170 with rows of 80, the index is 2,
    // the third row.
    const float depth =
        _itemsLayoutRect->AnchoredPosition().y - _itemsLayoutRect->ScreenToLocal(screenPoint).y;
    index = ClampToRows(FloorToInt(depth / _itemHeight));
  }
  // Guards against an empty list, where no index is valid.
  return index >= 0 && index < RowCount() ? _items[index] : nullptr;
}

// Needs _metaService, which OnWidgetClicked has checked.
void PanelWidgetController::OpenCashoutSheet() {
  const CashoutDataInfo& cashout = _metaService->CurrentCashoutData();
  UICashoutController::UICashoutPanelData data(*_metaService);
  // Both must hold: cashing out is enabled and no time is left. Only then is the amount filled in.
  data.isCashoutReady = cashout.isCashoutEnabled && cashout.TimeLeft() <= TimeSpan{};
  if (data.isCashoutReady) {
    data.cashoutAmountText = _metaService->CurrentEarningsData().userCurrencyAmount;
  }
  _metaService->LogOnBKAppOpenClicked();
  if (_uiEvent) _uiEvent->OpenPanel(std::move(data));
}

}  // namespace BriskoSDK
