/*
 * Leaves a current event system alone; otherwise, once the template passes the wiring check,
 * replaces any stalled one with a fresh copy.
 */
#include "shared/display/event_system_checker.h"

#include "engine/ui/pointer_events.h"
#include "studio/util/wiring.h"

using namespace hx;

void EventSystemChecker::_Restart() {
  if (EventSystem::Current() || !TarsenSDK::Utils::IsWired(*this, _esTemplate, "_esTemplate"))
    return;
  if (const Ref<EventSystem> stalled = Find<EventSystem>()) Destroy(*stalled);
  Instantiate(_esTemplate);
}
