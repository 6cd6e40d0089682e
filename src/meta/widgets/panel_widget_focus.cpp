// What the multi-row widget tells its focus manager, and how it shows the manager's states.

#include <algorithm>

#include "base/numbers.h"
#include "meta/widgets/panel_widget_controller.h"

using namespace hx;

namespace BriskoSDK {
namespace {

using enum WidgetTriggerType;
using enum WidgetType;

constexpr float kForEver = -1;
constexpr WidgetFocusRule kRules[] = {
    {CoinBalance, CoinEarned, 5, 0},        {CoinBalance, AllTime, kForEver, 100},
    {Coinbooster, Activated, kForEver, 10}, {Coinbooster, NotActivatedFor30Sec, 60, 15},
    {Cashout, CashoutAvailable, 60, 20},    {Cashout, TimerFinished, 300, 25},
};

}  // namespace

void PanelWidgetController::InitializeFocusManager() {
  if (!_widgetFocusManager || _items.empty()) return;
  WidgetFocusManager& manager = *_widgetFocusManager;
  for (int index = 0; index < RowCount(); ++index) {
    if (const auto type = TypeOf(*_items[index])) manager.RegisterWidget(*type, index);
  }
  for (const WidgetFocusRule& rule : kRules) {
    if (IsRowEnabled(rule.widgetType)) manager.AddRule(rule);
  }
  manager.OnFocusChanged.Add(this, [this](int index) {
    SetItemFocus(index);
    UpdateNotificationVisibility();
  });
  manager.OnActiveStatesChanged.Add(this, &PanelWidgetController::UpdateNotificationVisibility);
  if (IsRowEnabled(Coinbooster)) manager.StartNotActivatedCheck();
}

void PanelWidgetController::TestWidgetFocusScenario(int scenario) {
  if (_widgetFocusManager) _widgetFocusManager->TestScenario(scenario);
}

// Badges

std::vector<ActiveWidgetState> PanelWidgetController::ActiveStates() const {
  return _widgetFocusManager ? _widgetFocusManager->GetActiveStates()
                             : std::vector<ActiveWidgetState>();
}

std::set<int> PanelWidgetController::GetActiveWidgetIndices() const {
  std::set<int> indices;
  for (const ActiveWidgetState& state : ActiveStates()) indices.insert(state.WidgetIndex);
  return indices;
}

// Every state of a row but the one in which the balance shows for want of anything else.
bool PanelWidgetController::IsNews(const ActiveWidgetState& state) const {
  const bool isFallback = state.Type == CoinBalance && state.TriggerType == AllTime;
  return state.WidgetIndex >= 0 && state.WidgetIndex < RowCount() && !isFallback;
}

int PanelWidgetController::GetActiveNonDefaultCoinWidgetCount() const {
  const std::vector<ActiveWidgetState> states = ActiveStates();
  return static_cast<int>(std::count_if(states.begin(), states.end(),
                                        [this](const auto& state) { return IsNews(state); }));
}

void PanelWidgetController::UpdateNotificationVisibility() {
  for (const Ref<PanelWidgetItem>& item : _items) {
    if (item) item->HideNotification();
  }
  if (_isContainerExtended) {
    for (const ActiveWidgetState& state : ActiveStates()) {
      if (IsNews(state) && _items[state.WidgetIndex]) _items[state.WidgetIndex]->ShowNotification();
    }
  }
  if (!_notificationIcon) return;
  const int count = _isContainerExtended ? 0 : GetActiveNonDefaultCoinWidgetCount();
  count > 0 ? _notificationIcon->Show(ToText(count)) : _notificationIcon->Hide();
}

// The cashout watcher

void PanelWidgetController::OnCashoutDataUpdated(const CashoutDataInfo& cashout) {
  if (!_widgetFocusManager) return;
  const bool wasReady = std::exchange(_wasCashoutReady, cashout.IsEnabled());
  const bool hasRunOut = cashout.hasNextCashoutInSeconds && cashout.TimeLeft() <= TimeSpan{};
  if (cashout.IsEnabled() && !wasReady) {
    _widgetFocusManager->TriggerWidget(CashoutAvailable, Cashout);
  } else if (!cashout.IsEnabled() && wasReady && hasRunOut) {
    _widgetFocusManager->TriggerWidget(TimerFinished, Cashout);
  }
  if (!_cashoutWatcher.IsRunning()) _cashoutWatcher = StartRoutine(CheckCashoutAvailableRoutine());
}

// Brings the cashout row forward again, once per interval, for as long as cashing out is possible.
Routine PanelWidgetController::CheckCashoutAvailableRoutine() {
  while (_metaService && _widgetFocusManager) {
    WidgetFocusManager& manager = *_widgetFocusManager;
    const bool isEnabled = _metaService->CurrentCashoutData().IsEnabled();
    if (!isEnabled && manager.IsCashoutAvailable()) {
      manager.DeactivateTrigger(CashoutAvailable, Cashout);
      manager.ResetCashoutAvailableInterval();
    } else if (isEnabled && !manager.IsCashoutAvailable() &&
               (manager.GetLastCashoutAvailableTriggerTime() < 0 ||
                manager.CheckCashoutAvailableInterval())) {
      manager.TriggerWidget(CashoutAvailable, Cashout);
    }
    co_await Seconds{CASHOUT_CHECK_INTERVAL};
  }
}

}  // namespace BriskoSDK
