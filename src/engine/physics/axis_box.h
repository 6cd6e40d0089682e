#pragma once

#include "base/math.h"

namespace hx {

/// An upright box in some object's space, or in the world's.
struct AxisBox {
  Vec3 min{0};
  Vec3 max{0};

  static AxisBox Around(Vec3 center, Vec3 halfSize) {
    return {center - halfSize, center + halfSize};
  }

  AxisBox Including(const AxisBox& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  /// The smallest upright box around this one after it has been moved, turned and scaled.
  AxisBox Transformed(const Mat4& matrix) const {
    const Vec3 half = (max - min) / 2.0f;
    const Vec4 reach =
        glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return Around(Vec3(matrix * Vec4(min + half, 1)), Vec3(reach));
  }

  bool Overlaps(const AxisBox& other) const {
    return min.y <= other.max.y && other.min.y <= max.y && min.x <= other.max.x &&
           other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z;
  }
  bool Contains(Vec3 point) const { return Overlaps({point, point}); }
};

}  // namespace hx
