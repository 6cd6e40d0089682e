// Aids for looking into the focus manager, and for putting it into each of its states.

#include <algorithm>

#include <fmt/core.h>

#include "meta/widgets/widget_focus_manager.h"

using namespace hx;

namespace BriskoSDK {
namespace {

const char* NameOf(WidgetType type) {
  constexpr const char* kNames[] = {"CoinBalance", "Coinbooster", "Cashout"};
  return kNames[static_cast<int>(type)];
}

const char* NameOf(WidgetTriggerType trigger) {
  constexpr const char* kNames[] = {"CoinEarned",       "Activated",     "NotActivatedFor30Sec",
                                    "CashoutAvailable", "TimerFinished", "AllTime"};
  return kNames[static_cast<int>(trigger)];
}

std::string SecondsText(double seconds) { return fmt::format("{:.1f}s", seconds); }

std::string Describe(std::vector<ActiveWidgetState> states) {
  if (states.empty()) return "No active states\n";
  std::stable_sort(states.begin(), states.end(),
                   [](const auto& a, const auto& b) { return a.Priority < b.Priority; });
  std::string text = "Active Widgets (by priority):\n";
  for (const ActiveWidgetState& state : states) {
    text += fmt::format("  [{:03}] {}\n      Trigger: {}\n      Remain: {}\n", state.Priority,
                        NameOf(state.Type), NameOf(state.TriggerType),
                        state.MaintainDuration < 0 ? "∞" : SecondsText(state.RemainingTime()));
  }
  return text;
}

}  // namespace

std::string WidgetFocusManager::GetDebugStateText() const {
  std::string text =
      fmt::format("=== WIDGET FOCUS DEBUG ===\nFocused Index: {}\nActive States: {}\n\n{}\n",
                  _currentFocusedIndex, _activeStates.size(), Describe(_activeStates));

  const double check = _notActivatedFor30SecStartTime + NOT_ACTIVATED_CHECK_DURATION - Time::Real();
  text += fmt::format(
      "Special Conditions:\n  30sec Check: {}\n  30sec Triggered: {}\n  Cashout Cooldown: {}\n\n",
      _notActivatedFor30SecStartTime == kNever ? "Inactive" : "Active (" + SecondsText(check) + ")",
      _notActivatedFor30SecTriggered ? "True" : "False",
      CashoutCooldown() > 0 ? SecondsText(CashoutCooldown()) : "Ready");

  text += fmt::format("Registered Widgets: {}\n", _widgetIndexMap.size());
  for (const auto& [type, index] : _widgetIndexMap) {
    text += fmt::format("  {} -> Index {}\n", NameOf(type), index);
  }
  return text;
}

void WidgetFocusManager::TestScenario(int scenario) {
  using enum WidgetTriggerType;
  using enum WidgetType;
  switch (scenario) {
    case 1: return TriggerWidget(CoinEarned, CoinBalance);
    case 2: return TriggerWidget(CashoutAvailable, Cashout);
    case 3: return TriggerWidget(TimerFinished, Cashout);
    case 4: return TriggerWidget(NotActivatedFor30Sec, Coinbooster);
    case 5: return TriggerWidget(Activated, Coinbooster);
    case 6:
      _activeStates.clear();
      _focusEvaluationPending = true;
      return;
    case 7:
      for (const int part : {2, 3, 1}) TestScenario(part);
      return;
    case 8:
      _notActivatedFor30SecTriggered = false;
      _notActivatedFor30SecStartTime = _lastCashoutAvailableTriggerTime = kNever;
      return TestScenario(6);
    default: return;
  }
}

}  // namespace BriskoSDK
