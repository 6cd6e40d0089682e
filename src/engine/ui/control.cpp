#include "engine/ui/control.h"

#include "engine/ui/canvas.h"
#include "engine/ui/enabled.h"

namespace hx {

void Control::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) == interactable) return;
  _held = false;
  SetPressed(false);
  ShowState();
  onInteractableChanged.Raise(interactable);
}

bool Control::IsUsable() const {
  if (!_interactable || !IsActiveAndEnabled()) return false;
  for (Ref<Object> object = Owner(); object; object = object->Parent()) {
    const auto* group = GetEnabled<CanvasGroup>(*object);
    if (group && !group->interactable) return false;
  }
  return true;
}

void Control::OnEnable() { ShowState(); }

void Control::OnDisable() {
  _held = false;
  SetPressed(false);
}

void Control::OnPointerDown(PointerEvent&) {
  _held = IsUsable();
  SetPressed(_held);
}

void Control::OnPointerUp(PointerEvent& event) {
  // Only a press that began on a usable control, which stayed so, can click it: a finger already
  // down when the control appeared or came into use is not meant for it.
  if (!_held) event.eligibleForClick = false;
  _held = false;
  SetPressed(false);
}

void Control::OnPointerEnter(PointerEvent&) { SetPressed(_held); }

void Control::OnPointerExit(PointerEvent&) { SetPressed(false); }

void Control::SetPressed(bool pressed) {
  if (std::exchange(_pressed, pressed) == pressed) return;
  ShowState();
  onPressedChanged.Raise(pressed);
}

void Control::ShowState() {
  if (!targetGraphic) return;
  targetGraphic->SetTint(!_interactable ? disabledTint : _pressed ? pressedTint : kWhite);
}

}  // namespace hx
