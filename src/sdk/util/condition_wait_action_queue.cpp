/*
 * Runs an action at once when the condition holds, and otherwise queues it and polls from a
 * routine on the host component. The routine starts with a queued action and ends once the queue
 * is empty. The mutex is recursive because actions run while it is held and may call back into the
 * queue.
 */
#include "sdk/util/condition_wait_action_queue.h"

#include <stdexcept>

#include "base/log.h"

using namespace hx;

namespace BriskoSDK {
namespace {

void Run(const Action& action, std::string_view kind) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Error("Error executing {} action: {}", kind, error.what());
  }
}

}  // namespace

ConditionWaitActionQueue::ConditionWaitActionQueue(Ref<Component> routineHost, Predicate condition,
                                                   float checkInterval)
    : _condition(std::move(condition)), _routineHost(routineHost), _checkInterval(checkInterval) {
  if (!_routineHost) throw std::invalid_argument("routineHost is missing");
  if (!_condition) throw std::invalid_argument("condition is missing");
}

void ConditionWaitActionQueue::EnqueueAction(Action action) {
  if (!action) return;
  const std::lock_guard lock(_lock);
  if (_condition()) return Run(action, "immediate");
  _actionQueue.push_back(std::move(action));
  StartChecking();
}

void ConditionWaitActionQueue::ProcessQueue() {
  const std::lock_guard lock(_lock);
  if (!_condition() || _actionQueue.empty()) return;
  // The queue is swapped out first, so an action that enqueues another adds to a fresh list and
  // does not disturb this loop.
  for (const Action& action : std::exchange(_actionQueue, {})) Run(action, "queued");
  // Anything queued during the loop keeps the polling alive for the next pass.
  if (_actionQueue.empty()) StopChecking();
}

void ConditionWaitActionQueue::ClearQueue() {
  const std::lock_guard lock(_lock);
  _actionQueue.clear();
  StopChecking();
}

int ConditionWaitActionQueue::QueueCount() const {
  const std::lock_guard lock(_lock);
  return static_cast<int>(_actionQueue.size());
}

void ConditionWaitActionQueue::StartChecking() {
  if (_routineHost && !_polling.IsRunning()) _polling = _routineHost->StartRoutine(Poll());
}

Routine ConditionWaitActionQueue::Poll() {
  // Tests once before the first wait. At an interval of 0.1, a condition that turns true after
  // 0.25 s is noticed at about 0.3 s.
  for (ProcessQueue(); QueueCount() > 0; ProcessQueue()) co_await Seconds{_checkInterval};
}

}  // namespace BriskoSDK
