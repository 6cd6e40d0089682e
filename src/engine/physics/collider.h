#pragma once

#include <memory>
#include <optional>

#include "engine/physics/axis_box.h"
#include "engine/scene/component.h"

namespace hx {

class CollisionMesh;
struct ColliderGroup;

/// How a surface answers a hit. Shared, and may be changed at any time.
struct PhysicsMaterial {
  /// The share of its speed that a body keeps. Of two materials the bouncier one counts.
  float bounciness = 0;
};

/// A shape that bodies hit or, as a trigger, pass through. It follows its object's pose and takes
/// part while it is enabled. Its tag is its object's.
class Collider : public Component {
 public:
  bool isTrigger = false;
  std::shared_ptr<PhysicsMaterial> material;

  virtual AxisBox LocalBounds() const = 0;
  /// The point of the shape that is nearest to `point`, in world space. May be nothing when that is
  /// farther away than `reach`.
  virtual std::optional<Vec3> NearestPoint(Vec3 point, float reach) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnAncestryChanged() override;
  void OnPoseChanged() override { BoundsChanged(); }

 protected:
  void BoundsChanged();

 private:
  friend class ColliderIndex;
  ColliderGroup* _group = nullptr;
};

/// A ball around the object's origin, scaled by the largest of the object's scales.
class SphereCollider final : public Collider {
 public:
  SphereCollider& SetRadius(float radius);
  float WorldRadius() const;

  AxisBox LocalBounds() const override { return {Vec3(-_radius), Vec3(_radius)}; }
  std::optional<Vec3> NearestPoint(Vec3 point, float reach) const override;

 private:
  float _radius = 0.5f;
};

/// A solid box; a unit cube unless set.
class BoxCollider final : public Collider {
 public:
  BoxCollider& SetBox(Vec3 size, Vec3 center = Vec3(0));

  AxisBox LocalBounds() const override { return _box; }
  std::optional<Vec3> NearestPoint(Vec3 point, float reach) const override;

 private:
  AxisBox _box{Vec3(-0.5f), Vec3(0.5f)};
};

/// A surface of triangles, solid from both sides.
class MeshCollider final : public Collider {
 public:
  MeshCollider& SetMesh(std::shared_ptr<const CollisionMesh> mesh);

  AxisBox LocalBounds() const override;
  std::optional<Vec3> NearestPoint(Vec3 point, float reach) const override;

 private:
  std::shared_ptr<const CollisionMesh> _mesh;
};

}  // namespace hx
