#pragma once

#include <mutex>
#include <vector>

#include "engine/scene/component.h"

namespace BriskoSDK {

/// Holds actions until a condition is true, then runs them in the order in which they arrived.
/// What an action throws is logged, and the others still run.
class ConditionWaitActionQueue {
 public:
  /// Tests every `checkInterval` seconds of game time. Throws without a host or a condition.
  ConditionWaitActionQueue(hx::Ref<hx::Component> routineHost, hx::Predicate condition,
                           float checkInterval = 0.1f);
  ~ConditionWaitActionQueue() { StopChecking(); }

  /// Runs the action at once when the condition holds already.
  void EnqueueAction(hx::Action action);
  /// Runs what is queued, if the condition holds.
  void ProcessQueue();
  /// Drops what is queued.
  void ClearQueue();
  int QueueCount() const;

  void StartChecking();
  void StopChecking() { _polling.Stop(); }

 private:
  hx::Routine Poll();

  std::vector<hx::Action> _actionQueue;
  hx::Predicate _condition;
  mutable std::recursive_mutex _lock;
  hx::Ref<hx::Component> _routineHost;
  float _checkInterval;
  hx::RoutineHandle _polling;
};

}  // namespace BriskoSDK
