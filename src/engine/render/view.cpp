/*
 * Derives a camera's axes, clip matrix and frustum planes once, so that later queries need little
 * more than dot products.
 */
#include "engine/render/view.h"

#include <algorithm>

#include <glm/matrix.hpp>

namespace hx {

View::View(Vec3 eye, Quat rotation, const Mat4& projection, Rect viewport)
    : eye(eye),
      right(rotation * kRight),
      up(rotation * kUp),
      forward(rotation * kForward),
      worldToClip(projection * glm::inverse(ComposeMatrix(eye, rotation, Vec3(1)))),
      viewport(viewport),
      _pixelsAtUnitDepth(projection[1][1] * viewport.height / 2) {
  const Mat4 rows = glm::transpose(worldToClip);
  for (int i = 0; i < 6; ++i) {
    // Inside the view -w <= x <= w, so row 3 plus or minus another row is positive there.
    const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    // Unit normals turn the dot products in `Sees` into distances, comparable with a radius.
    _planes[i] = plane / glm::length(Vec3(plane));
  }
}

bool View::Sees(Vec3 center, float radius) const {
  return std::ranges::all_of(
      _planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

float View::PixelsPerUnit(Vec3 point) const {
  constexpr float kNearest = 0.1f;
  return _pixelsAtUnitDepth / std::max(DepthOf(point), kNearest);
}

}  // namespace hx
