#pragma once

#include "engine/ui/control.h"

namespace hx {

/// A control that each click switches on or off.
class Toggle : public Control {
 public:
  explicit Toggle(bool on = false) : _on(on) {}

  bool IsOn() const { return _on; }
  /// Raises `onValueChanged` if that is a change, just as a click does.
  void SetIsOn(bool on);
  void SetIsOnSilently(bool on);

  /// Optional: active only while the toggle is on, and only while it is off.
  Ref<Object> onMark;
  Ref<Object> offMark;

  Event<bool> onValueChanged;

  void OnEnable() override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  bool _on;
};

}  // namespace hx
