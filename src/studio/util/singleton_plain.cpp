/*
 * Keeps adopted objects alive until the static reset and connects their hooks to the engine's
 * events. Adopt stores the object, wakes it, subscribes it and schedules its start; Retire undoes
 * the subscriptions but leaves the object stored, so a start already scheduled still has its
 * target.
 */
#include "studio/util/singleton_plain.h"

#include <vector>

#include "base/static_reset.h"
#include "shared/routines.h"
#include "studio/util/behaviour_events.h"

namespace TarsenSDK::Zolmeta {
namespace {

std::vector<std::unique_ptr<SingletonPlainBase>> gAdopted;
const hx::StaticReset kReset{[] { gAdopted.clear(); }};

}  // namespace

hx::RoutineHandle SingletonPlainBase::StartRoutine(hx::Routine routine) {
  return Routines::StartRoutine(std::move(routine));
}

void SingletonPlainBase::Adopt(std::unique_ptr<SingletonPlainBase> created) {
  // A hook may adopt another object: growth of the vector moves the owning pointers, not the
  // objects, so `self` stays valid.
  SingletonPlainBase* self = gAdopted.emplace_back(std::move(created)).get();
  // Runs before the subscriptions, AwakeSingleton after them, so only the latter finds the events
  // connected.
  self->HandleAwake();
  BehaviourEvents::OnUpdateEvent.Add(self, &SingletonPlainBase::HandleUpdate);
  BehaviourEvents::OnPhysicsStepEvent.Add(self, &SingletonPlainBase::HandlePhysicsStep);
  BehaviourEvents::OnAppPauseEvent.Add(self, &SingletonPlainBase::HandleApplicationPause);
  BehaviourEvents::OnAppFocusEvent.Add(self, &SingletonPlainBase::HandleApplicationFocus);
  BehaviourEvents::OnAppQuitEvent.Add(self, &SingletonPlainBase::HandleApplicationQuit);
  self->AwakeSingleton();
  Routines::ActionDelayed({self, &SingletonPlainBase::HandleStart});
}

void SingletonPlainBase::Retire() {
  // The destroy hook runs first, with the events still connected.
  HandleDestroy();
  BehaviourEvents::OnUpdateEvent.Remove(this, &SingletonPlainBase::HandleUpdate);
  BehaviourEvents::OnPhysicsStepEvent.Remove(this, &SingletonPlainBase::HandlePhysicsStep);
  BehaviourEvents::OnAppPauseEvent.Remove(this, &SingletonPlainBase::HandleApplicationPause);
  BehaviourEvents::OnAppFocusEvent.Remove(this, &SingletonPlainBase::HandleApplicationFocus);
  BehaviourEvents::OnAppQuitEvent.Remove(this, &SingletonPlainBase::HandleApplicationQuit);
}

}  // namespace TarsenSDK::Zolmeta
