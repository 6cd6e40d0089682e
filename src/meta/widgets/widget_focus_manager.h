#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"

namespace BriskoSDK {

/// The kinds of row in the multi-row widget.
enum class WidgetType { CoinBalance, Coinbooster, Cashout };

/// The reasons for which a row asks to be shown.
enum class WidgetTriggerType {
  CoinEarned,
  Activated,
  NotActivatedFor30Sec,
  CashoutAvailable,
  TimerFinished,
  AllTime,
};

/// How long and how urgently a trigger asks for a row.
struct WidgetFocusRule {
  WidgetType widgetType;
  WidgetTriggerType triggerType;
  /// Seconds of real time; negative means for ever.
  float maintainTime;
  /// The lowest wins.
  int priority;
};

/// A rule that has been triggered and has not expired.
struct ActiveWidgetState {
  WidgetType Type;
  int WidgetIndex;
  double ActivationTime;
  float MaintainDuration;
  int Priority;
  WidgetTriggerType TriggerType;

  bool IsExpired() const { return RemainingTime() <= 0; }
  /// The largest float for one that lasts for ever.
  float RemainingTime() const;
};

/// Chooses the one row that the collapsed widget shows. Triggers raise timed states, and once per
/// frame the most urgent state wins. All times are real time.
class WidgetFocusManager final : public hx::Component {
 public:
  static constexpr float NOT_ACTIVATED_CHECK_DURATION = 30;
  static constexpr float CASHOUT_AVAILABLE_INTERVAL = 600;

  /// With the row's index.
  hx::Event<int> OnFocusChanged;
  hx::Event<> OnActiveStatesChanged;

  void RegisterWidget(WidgetType type, int index) { _widgetIndexMap[type] = index; }
  void AddRule(const WidgetFocusRule& rule) { _rules.push_back(rule); }

  // Without a type, both apply to every kind of row.
  /// Raises the states of the matching rules, or restarts their time.
  void TriggerWidget(WidgetTriggerType trigger, std::optional<WidgetType> type = {});
  void DeactivateTrigger(WidgetTriggerType trigger, std::optional<WidgetType> type = {});

  /// Raises `NotActivatedFor30Sec` once, when that time is up.
  void StartNotActivatedCheck();

  /// In the order of their creation.
  std::vector<ActiveWidgetState> GetActiveStates() const { return _activeStates; }
  /// -1 until a row has been chosen.
  int GetCurrentFocusedIndex() const { return _currentFocusedIndex; }

  // `CashoutAvailable` is raised at most once per interval.
  bool IsCashoutAvailable() const;
  /// Whether it has been raised, has expired, and may be raised again.
  bool CheckCashoutAvailableInterval() const;
  void ResetCashoutAvailableInterval() { _lastCashoutAvailableTriggerTime = kNever; }
  /// Negative when there has been none.
  double GetLastCashoutAvailableTriggerTime() const { return _lastCashoutAvailableTriggerTime; }

  // For developers: widget_focus_diagnostics.cpp
  std::string GetDebugStateText() const;
  /// 1 to 5 raise one trigger each and 7 three at once; 6 clears the states, and 8 everything.
  void TestScenario(int scenario);

  void OnFrame() override;
  void OnLateFrame() override;

 private:
  static constexpr double kNever = -1;

  /// Whether the trigger may fire now; notes that it does.
  bool Admit(WidgetTriggerType trigger);
  float CashoutCooldown() const;
  ActiveWidgetState& Raise(const WidgetFocusRule& rule);
  void OnStatesChanged();
  void EvaluateFocus();
  void RaiseFallback();

  std::map<WidgetType, int> _widgetIndexMap;
  std::vector<WidgetFocusRule> _rules;
  std::vector<ActiveWidgetState> _activeStates;
  int _currentFocusedIndex = -1;
  bool _focusEvaluationPending = false;

  bool _notActivatedFor30SecTriggered = false;
  double _notActivatedFor30SecStartTime = kNever;
  double _lastCashoutAvailableTriggerTime = kNever;
};

}  // namespace BriskoSDK
