/*
 * Keeps a flag and its two optional marks in step; clicks raise the change event, while enabling
 * only sets the marks again.
 */
#include "engine/ui/toggle.h"

namespace hx {

void Toggle::SetIsOn(bool on) {
  if (on == _on) return;
  SetIsOnSilently(on);
  onValueChanged.Raise(on);
}

void Toggle::SetIsOnSilently(bool on) {
  _on = on;
  if (onMark) onMark->SetActive(on);
  if (offMark) offMark->SetActive(!on);
}

void Toggle::OnEnable() {
  Control::OnEnable();
  SetIsOnSilently(_on);
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (IsUsable()) SetIsOn(!_on);
}

}  // namespace hx
