/*
 * Gives the collider shapes their nearest points in world space and keeps the index up to date.
 * Enabling and disabling add and remove a collider, and a new shape or pose drops the cached
 * bounds of its group.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/collider_index.h"
#include "engine/physics/collision_mesh.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace hx {

void Collider::OnEnable() { Engine::Use<ColliderIndex>().Add(*this); }
void Collider::OnDisable() { Engine::Use<ColliderIndex>().Remove(*this); }

void Collider::OnAncestryChanged() {
  // A collider outside the index has no group to leave. If only a higher ancestor changed, the
  // parent is the same and the group still fits.
  if (!_group || _group->parent == Owner().Parent().Get()) return;
  OnDisable();
  OnEnable();
}

void Collider::BoundsChanged() {
  if (_group) _group->bounds.reset();
}

SphereCollider& SphereCollider::SetRadius(float radius) {
  _radius = radius;
  BoundsChanged();
  return *this;
}

float SphereCollider::WorldRadius() const {
  const Vec3 scale = glm::abs(Owner().WorldScale());
  return _radius * std::max({scale.x, scale.y, scale.z});
}

std::optional<Vec3> SphereCollider::NearestPoint(Vec3 point, float) const {
  return MoveTowards(Owner().Position(), point, WorldRadius());
}

BoxCollider& BoxCollider::SetBox(Vec3 size, Vec3 center) {
  // The absolute size keeps `min` below `max`: a size of -2 around 0 gives -1 to 1.
  _box = {center - glm::abs(size) / 2.0f, center + glm::abs(size) / 2.0f};
  BoundsChanged();
  return *this;
}

std::optional<Vec3> BoxCollider::NearestPoint(Vec3 point, float) const {
  return Owner().LocalToWorld(glm::clamp(Owner().WorldToLocal(point), _box.min, _box.max));
}

MeshCollider& MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
  _mesh = std::move(mesh);
  BoundsChanged();
  return *this;
}

AxisBox MeshCollider::LocalBounds() const { return _mesh ? _mesh->GetBounds() : AxisBox{}; }

std::optional<Vec3> MeshCollider::NearestPoint(Vec3 point, float reach) const {
  return _mesh ? _mesh->NearestPoint(Owner().WorldMatrix(), point, reach) : std::nullopt;
}

}  // namespace hx
