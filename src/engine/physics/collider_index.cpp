/*
 * Sorts enabled colliders into groups by their object's parent. `Add` and `Remove` keep the
 * groups, and `Find` skips those whose box misses the region before it tests single members.
 */
#include "engine/physics/collider_index.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace hx {
namespace {

AxisBox BoundsInParent(const Collider& collider) {
  const Object& object = collider.Owner();
  return collider.LocalBounds().Transformed(
      ComposeMatrix(object.LocalPosition(), object.LocalRotation(), object.LocalScale()));
}

AxisBox WorldBounds(ColliderGroup& group) {
  if (!group.bounds) {
    // There is always a first member, because `Remove` deletes a group that becomes empty.
    AxisBox all = BoundsInParent(*group.members.front());
    for (const Collider* member : group.members) all = all.Including(BoundsInParent(*member));
    group.bounds = all;
  }
  return group.parent ? group.bounds->Transformed(group.parent->WorldMatrix()) : *group.bounds;
}

}  // namespace

void ColliderIndex::Add(Collider& collider) {
  const Object* parent = collider.Owner().Parent().Get();
  // Elements of an unordered_map stay in place when it grows, so `_groups` and `_group` may point
  // at them.
  ColliderGroup& group = _groupsByParent[parent];
  // A group is listed once, when its first member comes. Walking this list gives a repeatable
  // order, which a map keyed by pointers would not.
  if (group.members.empty()) _groups.push_back(&group);
  group.parent = parent;
  group.members.push_back(&collider);
  group.bounds.reset();
  collider._group = &group;
}

void ColliderIndex::Remove(Collider& collider) {
  ColliderGroup* group = std::exchange(collider._group, nullptr);
  if (!group) return;
  std::erase(group->members, &collider);
  if (!group->members.empty()) return;
  std::erase(_groups, group);
  _groupsByParent.erase(_groupsByParent.find(group->parent));
}

void ColliderIndex::Find(const AxisBox& region, std::vector<Collider*>& found) {
  found.clear();
  for (ColliderGroup* group : _groups) {
    if (!WorldBounds(*group).Overlaps(region)) continue;
    for (Collider* member : group->members) {
      const AxisBox bounds = member->LocalBounds().Transformed(member->Owner().WorldMatrix());
      if (bounds.Overlaps(region)) found.push_back(member);
    }
  }
}

}  // namespace hx
