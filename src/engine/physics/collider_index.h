#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/axis_box.h"

namespace hx {

class Collider;
class Object;

/// The enabled colliders whose objects have one parent.
struct ColliderGroup {
  /// Null for the top of the scene.
  const Object* parent = nullptr;
  std::vector<Collider*> members;
  /// Around all members, in the parent's space. Nothing after a member has changed.
  std::optional<AxisBox> bounds;
};

/// Finds the colliders in a region. They are boxed by parent, in the parent's space, so that a
/// tower which turns as a whole needs no upkeep and a distant layer costs one test.
class ColliderIndex {
 public:
  void Add(Collider& collider);
  void Remove(Collider& collider);

  /// Replaces `found` with the colliders that may reach into `region`, in a repeatable order.
  void Find(const AxisBox& region, std::vector<Collider*>& found);

 private:
  std::unordered_map<const Object*, ColliderGroup> _groupsByParent;
  std::vector<ColliderGroup*> _groups;
};

}  // namespace hx
