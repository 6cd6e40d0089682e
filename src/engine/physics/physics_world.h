#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/scene/system.h"

namespace hx {

/// Steps the enabled bodies, then lets them report their contacts.
class PhysicsWorld final : public System {
 public:
  void Add(RigidBody& body) { _bodies.emplace_back(body); }
  void Remove(RigidBody& body) { std::erase(_bodies, Ref(body)); }

  void StepPhysics(float seconds) override;

  Vec3 gravity{0, -9.81f, 0};

 private:
  std::vector<Ref<RigidBody>> _bodies;
  std::vector<Ref<RigidBody>> _stepped;  // a copy, since listeners may add and remove bodies
};

}  // namespace hx
