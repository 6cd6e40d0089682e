#pragma once

#include <array>

#include "engine/anim/curve.h"
#include "engine/anim/gradient.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/triangle_batch.h"

namespace hx {

/// A ribbon along the way that its object has lately come.
class Trail final : public Drawable {
 public:
  void Clear() { _count = 0; }

  void OnEnable() override;
  void OnLateFrame() override;
  void Draw(DrawQueue& queue) override;

  /// How long a place stays part of the trail.
  float seconds = 0.3f;
  // Each runs from 0 at the object to 1 at the trail's end.
  Curve width = Curve::Linear(1, 0);
  Gradient colors;
  /// Its main colour multiplies `colors`.
  Ref<Material> material;
  Blend blend = Blend::Alpha;
  /// A longer move between two frames is a jump, which leaves no trail.
  float longestStep = 15;

 private:
  struct Point {
    Vec3 position;
    double time;
  };

  /// 0 is the newest.
  const Point& PointAt(size_t age) const;

  std::array<Point, 64> _points;
  size_t _newest = 0;
  size_t _count = 0;
};

}  // namespace hx
