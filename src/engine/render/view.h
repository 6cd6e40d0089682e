#pragma once

#include <array>

#include "base/math.h"

namespace hx {

/// What a camera sees in one frame.
struct View {
  View() = default;
  View(Vec3 eye, Quat rotation, const Mat4& projection, Rect viewport);

  /// Whether any of a sphere may be on the screen.
  bool Sees(Vec3 center, float radius) const;
  /// How far a point is in front of the eye.
  float DepthOf(Vec3 point) const { return glm::dot(point - eye, forward); }
  /// How many pixels one unit covers at a point.
  float PixelsPerUnit(Vec3 point) const;

  Vec3 eye;
  Vec3 right;
  Vec3 up;
  Vec3 forward;
  Mat4 worldToClip;
  /// In pixels.
  Rect viewport;

 private:
  std::array<Vec4, 6> _planes;
  float _pixelsAtUnitDepth = 0;
};

}  // namespace hx
