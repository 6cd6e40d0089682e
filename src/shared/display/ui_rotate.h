#pragma once

#include "engine/scene/object.h"
#include "engine/scene/time.h"

/// Spins its object in the plane of the screen, also while game time stands still.
class UIRotate : public hx::Component {
 public:
  void OnFrame() override { Owner().Rotate({0, 0, speed * hx::Time::RealDelta()}); }

  /// Degrees per real second.
  float speed = -20;
};

using UIRotator = UIRotate;
