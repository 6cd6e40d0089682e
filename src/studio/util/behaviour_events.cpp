/*
 * Passes engine notifications on through static events, which belong to no particular host object.
 * The reset callback therefore has to clear the started flag and every event's subscribers itself.
 */
#include "studio/util/behaviour_events.h"

#include "base/static_reset.h"

namespace TarsenSDK::Zolmeta {
namespace {

bool gIsStartedAlready = false;

const hx::StaticReset kReset{[] {
  gIsStartedAlready = false;
  BehaviourEvents::OnStartEvent.Clear();
  BehaviourEvents::OnUpdateEvent.Clear();
  BehaviourEvents::OnPhysicsStepEvent.Clear();
  BehaviourEvents::OnAppFocusEvent.Clear();
  BehaviourEvents::OnAppPauseEvent.Clear();
  BehaviourEvents::OnAppQuitEvent.Clear();
}};

}  // namespace

bool BehaviourEvents::IsStartedAlready() { return gIsStartedAlready; }

void BehaviourEvents::OnStart() {
  OnStartEvent.Raise();
  // Set after the event, so a listener that asks `IsStartedAlready` during the first start still
  // gets false.
  gIsStartedAlready = true;
}

void BehaviourEvents::HandleApplicationQuit() {
  SingletonBehaviour::HandleApplicationQuit();
  OnAppQuitEvent.Raise();
}

hx::Ref<hx::Object> HelperBehaviour::sceneObject() {
  const hx::Ref<BehaviourEvents> host = instance();
  return host ? &host->Owner() : nullptr;
}

}  // namespace TarsenSDK::Zolmeta
