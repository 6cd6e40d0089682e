#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace hx {

class SphereCollider;

/// Moves its object under gravity, as a ball that never spins: the `SphereCollider` on the same
/// object is its shape. It passes through no collider below 20,000 radii a second. Between steps
/// the object stands at an interpolated position; moving the object by hand moves the body.
class RigidBody final : public Component {
 public:
  RigidBody();

  /// A rate per second: each step keeps `1 - drag * step` of the velocity.
  float drag = 0;
  /// 1 for each world axis along which the body may move, 0 for a locked one.
  Vec3 freeAxes{1};

  Vec3 Velocity() const { return _velocity; }
  /// Ignored while kinematic.
  void SetVelocity(Vec3 velocity);

  bool IsKinematic() const { return _isKinematic; }
  /// A kinematic body stands still, loses its velocity and touches nothing.
  void SetKinematic(bool kinematic);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  friend class PhysicsWorld;

  /// A collider that the body is in contact with.
  struct Touch {
    Collision collision;
    /// False for a trigger, and for a collider that has cut in where the body cannot give way.
    bool blocks;
    bool isReported = false;
  };

  void Step(float seconds, Vec3 gravity);
  void FollowObject();
  void Show(Vec3 position);

  // In rigid_body_contacts.cpp.
  void Sweep(Vec3 motion, const SphereCollider& shape);
  bool Collide(const SphereCollider& shape, bool hasMoved);
  std::optional<Collision> Probe(Collider& collider, float reach) const;
  bool Blocks(const Collision& hit, bool hasMoved) const;
  void PushOut(const Collision& hit, const SphereCollider& shape);
  void BeginTouch(const Collision& hit, bool blocks);
  const Touch* FindTouch(Ref<Collider> collider) const;
  void ReportTouches();
  void Report(const Collision& hit);

  Vec3 _velocity{0};
  Vec3 _position{0};
  Vec3 _previousPosition{0};
  std::optional<Vec3> _shownPosition;
  std::vector<Touch> _touches;
  std::vector<Collider*> _nearby;  // good for one step only
  bool _isKinematic = false;
};

}  // namespace hx
