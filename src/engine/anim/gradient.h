#pragma once

#include <initializer_list>
#include <vector>

#include "base/color.h"

namespace hx {

/// A colour that changes over time, blended straight between keys. Beyond its ends it keeps their
/// colours; empty, it is white.
class Gradient {
 public:
  struct Key {
    float time = 0;
    Color color;
    bool operator==(const Key&) const = default;
  };

  Gradient() = default;
  /// `Gradient{{0, kWhite}, {1, kClear}}`, in any order.
  Gradient(std::initializer_list<Key> keys);

  Color Evaluate(float time) const;

  bool operator==(const Gradient&) const = default;

 private:
  std::vector<Key> _keys;
};

}  // namespace hx
