#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace hx {

/// Base of the widgets that can be pressed and switched off. A control needs a graphic that stops
/// the pointer, on its own object or below it.
class Control : public UiComponent, public PressHandler, public HoverHandler {
 public:
  /// Its own flag.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// Whether it is active and enabled, and neither its flag nor a canvas group forbids its use.
  bool IsUsable() const;
  /// Held down, with the pointer still over it.
  bool IsPressed() const { return _pressed; }

  /// Optional: tinted while the control is pressed or switched off.
  Ref<Graphic> targetGraphic;
  Color pressedTint{0.85f, 0.85f, 0.85f, 1};
  Color disabledTint{0.8f, 0.8f, 0.8f, 0.5f};

  // For looks of one's own.
  Event<bool> onPressedChanged;
  Event<bool> onInteractableChanged;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

 private:
  void SetPressed(bool pressed);
  void ShowState();

  bool _interactable = true;
  bool _held = false;
  bool _pressed = false;
};

}  // namespace hx
