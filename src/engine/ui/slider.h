#pragma once

#include "engine/ui/control.h"

namespace hx {

/// A value picked from left to right along its rectangle; or, when not interactable, a bar.
class Slider : public Control, public DragHandler {
 public:
  float Value() const { return _value; }
  /// Held to the range. Raises `onValueChanged` if that is a change.
  void SetValue(float value);
  void SetValueSilently(float value);
  /// The value as a share of the range.
  float NormalizedValue() const { return InverseLerp(_min, _max, _value); }

  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  /// Brings the value into the new range silently.
  Slider& SetRange(float min, float max, bool wholeNumbers = false);

  /// Optional: its right anchor follows the value.
  Ref<UiRect> fill;
  /// Optional: both its horizontal anchors follow the value. Its parent is the track.
  Ref<UiRect> handle;

  Event<float> onValueChanged;

  void OnEnable() override;
  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 private:
  float _value = 0;
  float _min = 0;
  float _max = 1;
  bool _wholeNumbers = false;
};

}  // namespace hx
