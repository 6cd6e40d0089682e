/*
 * Evaluates a cubic curve through keys that the constructor sorts by time, an order that the
 * binary search in Evaluate relies on.
 */
#include "engine/anim/curve.h"

#include <algorithm>

namespace hx {

Curve::Curve(std::initializer_list<Key> keys) : _keys(keys) {
  std::ranges::sort(_keys, {}, &Key::time);
}

Curve Curve::Constant(float value) { return {Key{0, value}}; }

Curve Curve::Linear(float from, float to) { return {{0, from, to - from}, {1, to, to - from}}; }

Curve Curve::EaseIn(float from, float to) { return {{0, from}, {1, to, 2 * (to - from)}}; }

Curve Curve::EaseOut(float from, float to) { return {{0, from, 2 * (to - from)}, {1, to}}; }

Curve Curve::EaseInOut(float from, float to) { return {{0, from}, {1, to}}; }

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // The first key strictly later than the time, so the span below is above 0 even where two keys
  // share a time.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& from = *(next - 1);
  if (next == _keys.end()) return from.value;

  // A cubic Hermite piece.
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // EaseIn(0, 1) has the slopes 0 and 2, so at t = 0.5 this is 0.5 - 0.25 = 0.25, which is t
  // squared.
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.slope * rest - next->slope * t);
}

}  // namespace hx
