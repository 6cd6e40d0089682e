/*
 * Keeps a value within its range and lays out the optional fill and handle to match. The pointer
 * goes through SetValue, which can raise the event; enabling and range changes take the silent
 * path.
 */
#include "engine/ui/slider.h"

#include <cmath>

namespace hx {

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  // Compared after clamping, so dragging on past an end raises nothing.
  if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
  // A NaN leaves the old value. Clamping comes after rounding, so a fractional bound still holds.
  if (!std::isnan(value)) _value = Clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
  const float share = NormalizedValue();
  if (fill) fill->SetAnchorMax({share, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

Slider& Slider::SetRange(float min, float max, bool wholeNumbers) {
  _min = min;
  _max = max;
  _wholeNumbers = wholeNumbers;
  SetValueSilently(_value);
  return *this;
}

void Slider::OnEnable() {
  Control::OnEnable();
  SetValueSilently(_value);
}

void Slider::OnPointerDown(PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
  if (!IsUsable()) return;
  const UiRect& track = handle && handle->Parent() ? *handle->Parent() : Rectangle();
  const Rect& span = track.LocalRect();
  const float share = InverseLerp(span.x, span.Max().x, track.ScreenToLocal(event.position).x);
  SetValue(Lerp(_min, _max, share));
}

}  // namespace hx
