#pragma once

#include "base/math.h"
#include "base/ref.h"

namespace hx {

class Collider;

namespace Physics {

/// (0, -9.81, 0) at the start of a run.
Vec3 Gravity();
void SetGravity(Vec3 gravity);

}  // namespace Physics

/// A body has begun to touch a solid collider.
struct Collision {
  Ref<Collider> collider;
  /// On the collider's surface, in world space.
  Vec3 point{0};
  /// From that point towards the body.
  Vec3 normal{0};
};

/// For components on the object of a `RigidBody`. Each touch is reported once, after the step in
/// which it began, with the object at the place where that step left it. A listener may disable,
/// move or destroy anything; a collider that it switches off is not reported any more.
class ContactListener {
 public:
  virtual void OnContact(const Collision& /*collision*/) {}
  virtual void OnTrigger(Collider& /*trigger*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace hx
