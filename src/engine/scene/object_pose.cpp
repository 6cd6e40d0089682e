/*
 * Stores poses relative to the parent and derives world poses from them on demand. A changed local
 * value marks the object and its branch stale; the next read of WorldMatrix rebuilds the matrix,
 * refreshing stale ancestors on the way. World setters convert to local values and go through the
 * local setters, so invalidation and hooks have one path.
 */
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/object.h"

namespace hx {

Object& Object::SetLocalPosition(Vec3 position) {
  // The exchange yields the old value, so setting an equal one neither invalidates nor runs hooks.
  if (std::exchange(_localPosition, position) != position) PoseChanged();
  return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
  if (std::exchange(_localRotation, rotation) != rotation) PoseChanged();
  return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(_localScale, scale) != scale) PoseChanged();
  return *this;
}

Quat Object::Rotation() const {
  return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 Object::WorldScale() const {
  return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

Object& Object::SetPosition(Vec3 position) {
  return SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
  // Takes the parent's turn away: a world turn of 90 degrees below a parent turned 30 about the
  // same axis is stored as 60.
  return SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation)
                                  : rotation);
}

void Object::Rotate(Vec3 degrees) {
  SetLocalRotation(glm::normalize(_localRotation * FromEuler(degrees)));
}

const Mat4& Object::WorldMatrix() const {
  if (_worldIsStale) {
    const Mat4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
    // Ancestors become fresh first, so a fresh object never sits below a stale one.
    // InvalidateWorldPose needs that to stop early.
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _worldIsStale = false;
    ++_poseVersion;
  }
  return _world;
}

uint32_t Object::PoseVersion() const {
  // The version counts rebuilds, so a pending one must happen first. Three changes before one read
  // raise it by one.
  WorldMatrix();
  return _poseVersion;
}

Vec3 Object::LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }

Vec3 Object::WorldToLocal(Vec3 point) const {
  const glm::mat3 basis(WorldMatrix());
  // A branch scaled to nothing has no inverse; its origin is the only sensible answer.
  return glm::determinant(basis) == 0 ? Vec3(0) : glm::inverse(basis) * (point - Position());
}

void Object::PoseChanged() {
  InvalidateWorldPose();
  for (Component* component : _components) {
    if (component->Overrides(Hook::PoseChanged)) component->OnPoseChanged();
  }
}

void Object::InvalidateWorldPose() {
  // Everything below a stale object is stale already.
  if (std::exchange(_worldIsStale, true)) return;
  for (Object* child : _children) child->InvalidateWorldPose();
}

}  // namespace hx
