#include "meta/widgets/widget_focus_manager.h"

#include <algorithm>
#include <limits>

using namespace hx;

namespace BriskoSDK {

using enum WidgetTriggerType;

float ActiveWidgetState::RemainingTime() const {
  if (MaintainDuration < 0) return std::numeric_limits<float>::max();
  return static_cast<float>(std::max(ActivationTime + MaintainDuration - Time::Real(), 0.0));
}

void WidgetFocusManager::TriggerWidget(WidgetTriggerType trigger, std::optional<WidgetType> type) {
  for (const WidgetFocusRule& rule : _rules) {
    if (rule.triggerType != trigger || (type && rule.widgetType != type)) continue;
    if (_widgetIndexMap.contains(rule.widgetType) && Admit(trigger)) Raise(rule);
  }
  OnStatesChanged();
}

void WidgetFocusManager::DeactivateTrigger(WidgetTriggerType trigger,
                                           std::optional<WidgetType> type) {
  std::erase_if(_activeStates, [&](const ActiveWidgetState& state) {
    return state.TriggerType == trigger && (!type || state.Type == type);
  });
  OnStatesChanged();
}

bool WidgetFocusManager::Admit(WidgetTriggerType trigger) {
  if (trigger == NotActivatedFor30Sec) return !std::exchange(_notActivatedFor30SecTriggered, true);
  if (trigger == CashoutAvailable) {
    if (CashoutCooldown() > 0) return false;
    _lastCashoutAvailableTriggerTime = Time::Real();
  }
  return true;
}

ActiveWidgetState& WidgetFocusManager::Raise(const WidgetFocusRule& rule) {
  for (ActiveWidgetState& state : _activeStates) {
    if (state.Type != rule.widgetType || state.TriggerType != rule.triggerType) continue;
    state.ActivationTime = Time::Real();
    return state;
  }
  _activeStates.push_back({rule.widgetType, _widgetIndexMap.at(rule.widgetType), Time::Real(),
                           rule.maintainTime, rule.priority, rule.triggerType});
  return _activeStates.back();
}

void WidgetFocusManager::OnStatesChanged() {
  OnActiveStatesChanged.Raise();
  _focusEvaluationPending = true;
}

void WidgetFocusManager::StartNotActivatedCheck() {
  _notActivatedFor30SecTriggered = false;
  _notActivatedFor30SecStartTime = Time::Real();
}

bool WidgetFocusManager::IsCashoutAvailable() const {
  return std::any_of(_activeStates.begin(), _activeStates.end(),
                     [](const auto& state) { return state.TriggerType == CashoutAvailable; });
}

bool WidgetFocusManager::CheckCashoutAvailableInterval() const {
  return _lastCashoutAvailableTriggerTime != kNever && CashoutCooldown() <= 0 &&
         !IsCashoutAvailable();
}

float WidgetFocusManager::CashoutCooldown() const {
  if (_lastCashoutAvailableTriggerTime == kNever) return 0;
  return static_cast<float>(_lastCashoutAvailableTriggerTime + CASHOUT_AVAILABLE_INTERVAL -
                            Time::Real());
}

void WidgetFocusManager::OnFrame() {
  if (std::erase_if(_activeStates, [](const auto& state) { return state.IsExpired(); }) > 0) {
    OnStatesChanged();
  }
  if (!_notActivatedFor30SecTriggered && _notActivatedFor30SecStartTime != kNever &&
      Time::Real() - _notActivatedFor30SecStartTime >= NOT_ACTIVATED_CHECK_DURATION) {
    TriggerWidget(NotActivatedFor30Sec, WidgetType::Coinbooster);
    _notActivatedFor30SecStartTime = kNever;
  }
}

void WidgetFocusManager::OnLateFrame() {
  if (std::exchange(_focusEvaluationPending, false)) EvaluateFocus();
}

void WidgetFocusManager::EvaluateFocus() {
  if (_activeStates.empty()) RaiseFallback();
  // Of equals, the first.
  const auto winner =
      std::min_element(_activeStates.begin(), _activeStates.end(),
                       [](const auto& a, const auto& b) { return a.Priority < b.Priority; });
  if (winner == _activeStates.end() || winner->WidgetIndex == _currentFocusedIndex) return;
  _currentFocusedIndex = winner->WidgetIndex;
  OnFocusChanged.Raise(_currentFocusedIndex);
}

void WidgetFocusManager::RaiseFallback() {
  for (const WidgetFocusRule& rule : _rules) {
    if (rule.triggerType != AllTime || !_widgetIndexMap.contains(rule.widgetType)) continue;
    Raise(rule).MaintainDuration = -1;
    return;
  }
}

}  // namespace BriskoSDK
