#pragma once

#include <initializer_list>
#include <vector>

namespace hx {

/// A smooth function of time through keys. Beyond its ends it keeps their values; empty, it is 0.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    /// Change per unit of time. Flat keys ease in and out, and never overshoot.
    float slope = 0;
    bool operator==(const Key&) const = default;
  };

  Curve() = default;
  /// `Curve{{0, 0}, {0.7f, 1.1f}, {1, 1}}`, in any order.
  Curve(std::initializer_list<Key> keys);

  // Each runs over the times 0 to 1.
  static Curve Constant(float value);
  static Curve Linear(float from = 0, float to = 1);
  static Curve EaseIn(float from = 0, float to = 1);
  static Curve EaseOut(float from = 0, float to = 1);
  static Curve EaseInOut(float from = 0, float to = 1);

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return _keys; }

  bool operator==(const Curve&) const = default;

 private:
  std::vector<Key> _keys;
};

}  // namespace hx
