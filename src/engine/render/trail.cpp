/*
 * Records where an object has been in a ring of timed points and draws them as a ribbon of quads
 * turned to the camera. Each late frame adds a point or moves the newest; drawing walks from the
 * newest back until the points are too old.
 */
#include "engine/render/trail.h"

#include <algorithm>

#include "engine/render/draw_queue.h"
#include "engine/scene/object.h"

namespace hx {

void Trail::OnEnable() {
  Drawable::OnEnable();
  Clear();
}

const Trail::Point& Trail::PointAt(size_t age) const {
  // Adding the size first keeps the unsigned subtraction from wrapping: newest 2 and age 5 give
  // index 61.
  return _points[(_newest + _points.size() - age) % _points.size()];
}

void Trail::OnLateFrame() {
  const Vec3 position = Owner().Position();
  if (_count > 0 && glm::distance(position, PointAt(0).position) > longestStep) Clear();
  // At high frame rates the newest point moves along, so that the points still span the trail.
  const double spacing = 2 * seconds / static_cast<double>(_points.size());
  // With 0.3 seconds and 64 points the spacing is about 0.0094 seconds, so a full ring spans
  // nearly twice the trail.
  if (_count < 2 || PointAt(0).time - PointAt(1).time >= spacing) {
    _newest = (_newest + 1) % _points.size();
    _count = std::min(_count + 1, _points.size());
  }
  _points[_newest] = {position, Time::Now()};
}

void Trail::Draw(DrawQueue& queue) {
  const Color tint = material ? material->color : kWhite;
  const auto shareAt = [this](size_t age) {
    return static_cast<float>(Time::Now() - PointAt(age).time) / seconds;
  };
  for (size_t age = 1; age < _count && shareAt(age - 1) < 1; ++age) {
    const Vec3 head = PointAt(age - 1).position;
    const Vec3 tail = PointAt(age).position;
    const Vec3 across = glm::cross(head - tail, queue.GetView().forward);
    // No side can be found when the object stood still or moved straight along the view, and
    // normalising would divide by zero.
    if (glm::length(across) < 1e-4f) continue;

    const Vec3 side = glm::normalize(across) / 2.0f;
    const Vec3 headSide = side * width.Evaluate(shareAt(age - 1));
    const Vec3 tailSide = side * width.Evaluate(shareAt(age));
    queue.AddQuad({.corners = {head - headSide, head + headSide, tail + tailSide, tail - tailSide},
                   .color = tint * colors.Evaluate(shareAt(age - 1)),
                   .blend = blend,
                   .rightColor = tint * colors.Evaluate(shareAt(age))});
  }
}

}  // namespace hx
