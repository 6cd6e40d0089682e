#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace hx {

// First of all, so that every frame hook sees the position that will be drawn.
RigidBody::RigidBody() { SetOrder(std::numeric_limits<int>::min()); }

void RigidBody::SetVelocity(Vec3 velocity) {
  if (!_isKinematic) _velocity = velocity * freeAxes;
}

void RigidBody::SetKinematic(bool kinematic) {
  if (std::exchange(_isKinematic, kinematic) == kinematic) return;
  _velocity = Vec3(0);
  _shownPosition.reset();
  // A body that is let go on a surface lands on it anew.
  _touches.clear();
}

void RigidBody::OnEnable() { Engine::Use<PhysicsWorld>().Add(*this); }

void RigidBody::OnDisable() {
  Engine::Use<PhysicsWorld>().Remove(*this);
  _shownPosition.reset();
  _touches.clear();
}

void RigidBody::OnFrame() {
  if (_isKinematic) return;
  FollowObject();
  Show(Lerp(_previousPosition, _position, Time::PhysicsBlend()));
}

void RigidBody::Step(float seconds, Vec3 gravity) {
  if (_isKinematic) return;
  FollowObject();
  _previousPosition = _position;
  _velocity = (_velocity + gravity * seconds) * std::max(0.0f, 1 - drag * seconds) * freeAxes;

  const Ref<SphereCollider> shape = Owner().Get<SphereCollider>();
  if (shape && shape->IsEnabled() && shape->WorldRadius() > 0) {
    Sweep(_velocity * seconds, *shape);
  } else {
    _position += _velocity * seconds;
    _touches.clear();
  }
  Show(_position);
}

void RigidBody::FollowObject() {
  const Vec3 actual = Owner().Position();
  if (_shownPosition != actual) _position = _previousPosition = actual;
}

void RigidBody::Show(Vec3 position) {
  // Read back, because a parent's transform rounds it.
  _shownPosition = Owner().SetPosition(position).Position();
}

}  // namespace hx
