#pragma once

#include "base/math.h"

namespace hx {

/// One of the nine places of a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as shares of width and height, from the lower left corner.
inline Vec2 ToShares(Align align) {
  const int index = static_cast<int>(align);
  return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

/// Indexes a `Vec2`.
enum Axis { kHorizontal, kVertical };

/// Distances inwards from the edges of a rectangle.
struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  static constexpr Padding All(float each) { return {each, each, each, each}; }
  static constexpr Padding Sides(float x, float y) { return {x, x, y, y}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const {
    return Rect::FromCorners(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
  }
};

}  // namespace hx
