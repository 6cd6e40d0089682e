/*
 * Blends colours between keys sorted by time, which the binary search needs.
 */
#include "engine/anim/gradient.h"

#include <algorithm>

#include "base/math.h"

namespace hx {

Gradient::Gradient(std::initializer_list<Key> keys) : _keys(keys) {
  std::ranges::sort(_keys, {}, &Key::time);
}

Color Gradient::Evaluate(float time) const {
  if (_keys.empty()) return kWhite;
  // Passes over keys at exactly this time, so the two keys blended below never share one, and a
  // doubled time makes a hard step.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->color;
  const Key& from = *(next - 1);
  if (next == _keys.end()) return from.color;
  return Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

}  // namespace hx
