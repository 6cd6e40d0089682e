/*
 * Hands routines to a shared host, so that they do not hang on the object that asked for them.
 * Delayed actions and restartable routines both go through `StartRoutine`, which returns an empty
 * handle when there is no host.
 */
#include "shared/routines.h"

#include "base/log.h"
#include "studio/util/behaviour_events.h"

using namespace hx;
using TarsenSDK::Zolmeta::BehaviourEvents;

namespace {

Routine Waiting(Action action, float seconds) {
  co_await Seconds{seconds};
  // Checked after the wait, since the owner can go while it lasts.
  if (!action) Log::Info("[Routines] A delayed action is skipped: its owner is gone");
  action();
}

}  // namespace

void Routines::ActionDelayed(Action action, float seconds) {
  if (action) StartRoutine(Waiting(std::move(action), seconds));
}

RoutineHandle Routines::StartRoutine(Routine routine) {
  const Ref<BehaviourEvents> host = BehaviourEvents::instance();
  return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

Ref<Object> Routines::Helper() { return TarsenSDK::Zolmeta::HelperBehaviour::sceneObject(); }

Routines::RoutineExtended::RoutineExtended(std::function<Routine()> enumerator, bool runNow)
    : _enumerator(std::move(enumerator)) {
  if (runNow) Start();
}

void Routines::RoutineExtended::Start() {
  if (isRunning()) return Log::Info("[Routines] The routine is already running and cannot start");
  // Passes a copy of the function, so that `_enumerator` stays whole and can make a new routine at
  // the next start.
  _running = StartRoutine(_enumerator);
}

void Routines::RoutineExtended::Stop() {
  if (!isRunning()) return Log::Info("[Routines] The routine is not running and cannot stop");
  _running.Stop();
  Log::Info("[Routines] The routine was stopped");
}
