#pragma once

#include "engine/scene/object.h"

namespace hx {

/// A body in the x-y plane that moves only when it is told to. Its angle is about z, in degrees.
class RigidBody2D final : public Component {
 public:
  Vec2 Position() const { return Vec2(Owner().Position()); }
  float Rotation() const { return Owner().Euler().z; }

  void MovePosition(Vec2 position) { Owner().SetPosition({position, Owner().Position().z}); }
  void MoveRotation(float degrees) { Owner().SetEuler({0, 0, degrees}); }
};

}  // namespace hx
