#include <algorithm>

#include "base/guard.h"
#include "base/numbers.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace hx {
namespace {

// In radii. A stride below 1 keeps the centre from crossing even a surface without thickness.
constexpr float kStride = 0.4f;
constexpr float kTouchEndsAt = 1.05f;
constexpr float kOverlapsWithin = 0.999f;

constexpr int kMostStrides = 1000;
constexpr int kMostPushes = 4;
/// The share of a normal that must lie along the free axes for the body to give way.
constexpr float kLeastFreedom = 0.2f;
/// Slower hits do not bounce, on top of what gravity adds in two steps; so a body comes to rest.
constexpr float kSlowestBounce = 1;

float Bounciness(const Collider& collider) {
  return collider.material ? collider.material->bounciness : 0;
}

}  // namespace

void RigidBody::Sweep(Vec3 motion, const SphereCollider& shape) {
  const float radius = shape.WorldRadius();
  const AxisBox start = AxisBox::Around(_position, Vec3(2 * radius));
  Engine::Use<ColliderIndex>().Find(start.Including({start.min + motion, start.max + motion}),
                                    _nearby);
  std::erase_if(_nearby,
                [this](const Collider* other) { return other->Owner().IsWithin(Owner()); });

  // Colliders have moved since the last step, and may have run into the body.
  bool isStopped = Collide(shape, /*hasMoved=*/false);
  const int strides = Clamp(CeilToInt(glm::length(motion) / (radius * kStride)), 1, kMostStrides);
  for (int i = 0; i < strides && !isStopped; ++i) {
    _position += motion / static_cast<float>(strides);
    isStopped = Collide(shape, /*hasMoved=*/true);
  }

  std::erase_if(_touches, [&](const Touch& touch) {
    const Ref<Collider> collider = touch.collision.collider;
    return touch.isReported && (!collider || !collider->IsActiveAndEnabled() ||
                                !Probe(*collider, radius * kTouchEndsAt));
  });
}

/// Notes what the body overlaps and moves it out. Returns whether anything blocked it.
bool RigidBody::Collide(const SphereCollider& shape, bool hasMoved) {
  const float reach = shape.WorldRadius() * kOverlapsWithin;
  const auto gap = [this](const Collision& hit) { return glm::distance(hit.point, _position); };
  for (int pushes = 0; pushes < kMostPushes; ++pushes) {
    // Only the deepest counts, so that a landing on a seam is one contact, with the segment below.
    std::optional<Collision> deepest;
    for (Collider* collider : _nearby) {
      const std::optional<Collision> hit = Probe(*collider, reach);
      if (!hit) continue;
      if (!Blocks(*hit, hasMoved)) {
        BeginTouch(*hit, /*blocks=*/false);
      } else if (!deepest || gap(*hit) < gap(*deepest)) {
        deepest = hit;
      }
    }
    if (!deepest) return pushes > 0;
    PushOut(*deepest, shape);
    // Interpolation would otherwise turn the body round before it is seen to arrive.
    if (!FindTouch(deepest->collider)) _previousPosition = _position;
    BeginTouch(*deepest, /*blocks=*/true);
  }
  return true;
}

std::optional<Collision> RigidBody::Probe(Collider& collider, float reach) const {
  const std::optional<Vec3> point = collider.NearestPoint(_position, reach);
  if (!point) return std::nullopt;
  const float distance = glm::distance(*point, _position);
  if (distance > reach) return std::nullopt;
  return Collision{collider, *point, distance > 0 ? (_position - *point) / distance : Vec3(0)};
}

bool RigidBody::Blocks(const Collision& hit, bool hasMoved) const {
  const Collider& collider = *hit.collider;
  const Touch* touch = FindTouch(hit.collider);
  if (collider.isTrigger || (touch && !touch->blocks)) return false;
  if (glm::length(hit.normal * freeAxes) < kLeastFreedom) return false;
  // A mesh that has swept over the centre from the side would trap the body between its faces.
  return touch || hasMoved ||
         !collider.LocalBounds().Contains(collider.Owner().WorldToLocal(_position));
}

void RigidBody::PushOut(const Collision& hit, const SphereCollider& shape) {
  const float freedom = glm::length(hit.normal * freeAxes);
  const Vec3 away = hit.normal * freeAxes / freedom;
  const float depth = shape.WorldRadius() - glm::distance(hit.point, _position);
  _position += away * (depth / freedom);

  const float speed = -glm::dot(_velocity, away);
  if (speed <= 0) return;
  const bool bounces =
      speed > kSlowestBounce + 2 * glm::length(Physics::Gravity()) * Time::kPhysicsStep;
  const float bounciness = bounces ? std::max(Bounciness(shape), Bounciness(*hit.collider)) : 0;
  _velocity += away * speed * (1 + bounciness);
}

void RigidBody::BeginTouch(const Collision& hit, bool blocks) {
  if (!FindTouch(hit.collider)) _touches.push_back({hit, blocks});
}

const RigidBody::Touch* RigidBody::FindTouch(Ref<Collider> collider) const {
  const auto found = std::ranges::find_if(
      _touches, [&](const Touch& touch) { return touch.collision.collider == collider; });
  return found == _touches.end() ? nullptr : &*found;
}

void RigidBody::ReportTouches() {
  // By index: a listener that makes the body kinematic empties the list.
  for (size_t i = 0; i < _touches.size(); ++i) {
    if (!std::exchange(_touches[i].isReported, true)) Report(Collision(_touches[i].collision));
  }
}

void RigidBody::Report(const Collision& hit) {
  for (size_t i = 0; IsAlive() && i < Owner().Components().size(); ++i) {
    if (!hit.collider || !hit.collider->IsActiveAndEnabled()) return;
    Component* component = Owner().Components()[i];
    auto* listener = dynamic_cast<ContactListener*>(component);
    if (!listener || !component->IsActiveAndEnabled()) continue;
    Guarded("a contact listener", [&] {
      hit.collider->isTrigger ? listener->OnTrigger(*hit.collider) : listener->OnContact(hit);
    });
  }
}

}  // namespace hx
