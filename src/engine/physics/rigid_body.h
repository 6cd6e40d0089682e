#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace hx {

class SphereCollider;

/// Moves its object under gravity, as a ball that never spins: the `SphereCollider` on the same
/// object is its shape. At no speed does it pass through a collider. Between steps the object
/// stands at an interpolated position; moving the object by hand moves the body.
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

  void Step(float seconds, const std::vector<Collider*>& nearby, const SphereCollider* shape);
  void Accelerate(float seconds, Vec3 gravity);
  void FollowObject();
  void Show(Vec3 position);
  bool Collide(const std::vector<Collider*>& nearby, const SphereCollider& shape, bool hasMoved);
  bool Blocks(const Collision& hit, bool hasMoved) const;
  void PushOut(const Collision& hit, float depth, const SphereCollider& shape);
  void BeginTouch(const Collision& hit, bool blocks);
  const Touch* FindTouch(const Collider& collider) const;
  void EndTouches(float radius);
  void ReportTouches();

  Vec3 _velocity{0};
  Vec3 _position{0};
  Vec3 _previousPosition{0};
  std::optional<Vec3> _shownPosition;
  std::vector<Touch> _touches;
  bool _isKinematic = false;
};

}  // namespace hx
