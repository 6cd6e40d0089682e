/*
 * Answers which event system is current, how far a press may move before it is a drag, and what
 * lies under a screen point. Enabled systems are appended to a list in the pointer router and
 * erased when disabled, so the front one has been enabled longest.
 */
#include "engine/ui/pointer_events.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_system.h"

namespace hx {

Ref<EventSystem> EventSystem::Current() {
  const auto& enabled = UiSystem::Current().pointer.eventSystems;
  return enabled.empty() ? nullptr : enabled.front();
}

float EventSystem::DragThresholdPixels() {
  const Ref<EventSystem> current = Current();
  // A threshold of 8 at a density of 2.5 gives 20 pixels.
  return (current ? current->dragThreshold : kDefaultDragThreshold) * Screen::Current().Density();
}

Ref<Object> EventSystem::HitTest(Vec2 screenPoint) {
  const Graphic* graphic = UiSystem::Current().drawOrder.HitTest(screenPoint);
  return graphic ? &graphic->Owner() : nullptr;
}

bool EventSystem::IsPointerOverUi() {
  return static_cast<bool>(HitTest(Engine::Use<Input>().UncoveredPointer().position));
}

void EventSystem::OnEnable() { UiSystem::Current().pointer.eventSystems.emplace_back(this); }

void EventSystem::OnDisable() { std::erase(UiSystem::Current().pointer.eventSystems, Ref(this)); }

}  // namespace hx
