/*
 * Steps a copy of the body list to its end before any touch is reported, so no listener runs while
 * bodies are still being moved.
 */
#include "engine/physics/physics_world.h"

#include "engine/scene/engine.h"

namespace hx {

Vec3 Physics::Gravity() { return Engine::Use<PhysicsWorld>().gravity; }
void Physics::SetGravity(Vec3 gravity) { Engine::Use<PhysicsWorld>().gravity = gravity; }

void PhysicsWorld::StepPhysics(float seconds) {
  _stepped = _bodies;
  for (const Ref<RigidBody>& body : _stepped) body->Step(seconds, gravity);
  for (const Ref<RigidBody>& body : _stepped) {
    // A listener called for an earlier body may have destroyed this one.
    if (body) body->ReportTouches();
  }
}

}  // namespace hx
