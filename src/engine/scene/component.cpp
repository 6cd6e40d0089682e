/*
 * Moves a component between its states and keeps its routines. Creation happens once; waking and
 * sleeping follow from comparing the wanted state with `_awake`, so repeated calls raise no hook
 * twice.
 */
#include "engine/scene/component.h"

#include "base/guard.h"
#include "base/log.h"
#include "base/type_name.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace hx {
namespace {

Routine Delayed(float seconds, Action action) {
  co_await Seconds{seconds};
  action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  EnableOrDisableIfDue();
}

bool Component::MayWake() const { return _wired && !_dying && _owner->IsActive(); }

void Component::CreateIfDue() {
  if (_created || !MayWake()) return;
  // Set before the hook, so that a call back into here from `OnCreate` does not create it again.
  _created = true;
  World::Call(*this, "OnCreate", &Component::OnCreate);
}

void Component::EnableOrDisableIfDue() {
  const bool awake = _created && _enabled && MayWake();
  if (awake == _awake) return;
  _awake = awake;
  if (!awake) return World::Call(*this, "OnDisable", &Component::OnDisable);
  // Asked for at each waking until the component has started, and ahead of `OnEnable`.
  if (!_started) Engine::Use<World>().QueueStart(*this);
  World::Call(*this, "OnEnable", &Component::OnEnable);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_dying || _owner->_dying) return {};
  if (!_owner->IsActive()) {
    Log::Warning("{} cannot start a routine: its object \"{}\" is inactive",
                 TypeName(typeid(*this)), _owner->Name());
    return {};
  }
  Scheduler& scheduler = Engine::Use<Scheduler>();
  RoutineHandle handle = scheduler.Add(std::move(routine), GetLifetime(), _owner);
  // Ended routines are dropped at each start, or the list would grow for as long as the component
  // lives.
  std::erase_if(_routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
  // Listed before its first step, so that `StopAllRoutines` called within that step reaches this
  // routine too.
  _routines.push_back(handle);
  scheduler.RunFirstStep(handle);
  return handle;
}

RoutineHandle Component::RunAfter(float seconds, Action action) {
  return StartRoutine(Delayed(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
  // The list is emptied first, so that whatever stopping sets off cannot change the one being
  // walked.
  for (RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

}  // namespace hx
