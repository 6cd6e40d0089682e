/*
 * Keeps the scene tree: links between objects, activity, and the components they own. Parents and
 * children point at each other, and objects without a parent are listed in the world's roots, so
 * Siblings gives the right list for either case. Link and Unlink change both sides together and
 * notify the parent's components. The cached _active flag must be refreshed whenever an object's
 * own flag or its parent changes.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "base/guard.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"

namespace hx {

Object& Object::Create(std::string name) {
  Object& object = *new Object(std::move(name));
  object.Link(nullptr);
  return object;
}

Object& Object::AddChild(std::string name) {
  if (!IsAlive()) throw DeadReference("added a child to a destroyed object");
  Object& child = *new Object(std::move(name));
  // The flag defaults to true, so below an inactive parent it must be copied. The child has no
  // components yet, hence nothing to wake.
  child._active = _active;
  child.Link(this);
  return child;
}

Object& Object::SetName(std::string name) {
  _name = std::move(name);
  return *this;
}

Object& Object::SetTag(std::string tag) {
  _tag = std::move(tag);
  return *this;
}

std::string Object::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

Object& Object::SetActive(bool active) {
  if (_activeSelf == active) return *this;
  _activeSelf = active;
  if (_parent) _parent->NotifyChildrenChanged();
  RefreshActivity();
  return *this;
}

void Object::RefreshActivity() {
  std::vector<Component*> affected;
  // Flags of the whole branch are settled before Wake gets the list, so code it runs sees the
  // finished state.
  PropagateActivity(affected);
  World::Wake(affected);
}

void Object::PropagateActivity(std::vector<Component*>& affected) {
  const bool active = _activeSelf && !_dying && (!_parent || _parent->_active);
  // Flags below depend on this one, so if it is unchanged the branch is already right. A child
  // with its own flag off stays inactive when its parent is turned on, and the walk stops there.
  if (active == _active) return;
  _active = active;
  affected.insert(affected.end(), _components.begin(), _components.end());
  for (Object* child : _children) child->PropagateActivity(affected);
}

Object& Object::KeepAcrossScenes() {
  // Must come before the flag is set, because SetParent works out _kept anew when it moves the
  // object.
  SetParent(nullptr);
  _kept = true;
  return *this;
}

Object& Object::MakeOverlay() {
  _overlay = true;
  return *this;
}

bool Object::IsOverlay() const { return _overlay || (_parent && _parent->IsOverlay()); }

std::vector<Object*>& Object::Siblings() const {
  return _parent ? _parent->_children : Engine::Use<World>().roots;
}

void Object::Link(Object* parent) {
  _parent = parent;
  Siblings().push_back(this);
  if (_parent) _parent->NotifyChildrenChanged();
}

void Object::Unlink() {
  // Siblings picks the list through _parent, so the erase must happen before _parent is cleared.
  std::erase(Siblings(), this);
  if (Object* parent = std::exchange(_parent, nullptr)) parent->NotifyChildrenChanged();
}

void Object::NotifyChildrenChanged() {
  for (Component* component : _components) component->OnChildrenChanged();
}

void Object::NotifyAncestryChanged() {
  for (Component* component : _components) component->OnAncestryChanged();
  for (Object* child : _children) child->NotifyAncestryChanged();
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
  if (_dying || parent.Get() == _parent) return;
  if (parent && parent->IsWithin(*this)) {
    throw std::logic_error("\"" + _name + "\" cannot become a child of its own branch");
  }
  // The world pose derives from the ancestors, so it is read while the old parent is still linked.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  // Leaving a kept branch for the top must not cost an object its life at the next load.
  const Object* top = this;
  while (top->_parent) top = top->_parent;
  _kept = top->_kept && !parent;

  Unlink();
  Link(parent.Get());
  InvalidateWorldPose();
  NotifyAncestryChanged();
  if (keep == Keep::WorldPose) {
    const Vec3 above = _parent ? _parent->WorldScale() : Vec3(1);
    // A world scale of 2 below a parent scaled by 4 becomes a local scale of 0.5. If the parent's
    // scale is zero on any axis, the division has no answer and the local scale stays as it was.
    if (above.x != 0 && above.y != 0 && above.z != 0) SetLocalScale(scale / above);
    SetRotation(rotation);
    SetPosition(position);
  }
  RefreshActivity();
}

bool Object::IsWithin(const Object& other) const {
  return this == &other || (_parent && _parent->IsWithin(other));
}

std::vector<Ref<Object>> Object::ChildrenSnapshot() const {
  return {_children.begin(), _children.end()};
}

Ref<Object> Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // A failed match does not end the search: with two children named "layout", the second is
    // tried when the first has no "icon".
    if (Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Object::SiblingIndex() const {
  const std::vector<Object*>& siblings = Siblings();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!IsAlive()) return;
  std::vector<Object*>& siblings = Siblings();
  // A living object is in its own list, so the upper bound is at least 0. SetAsLastSibling relies
  // on this clamp.
  index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  // The index counts after the removal: moving A to 2 in A B C D leaves B C D, then gives B C A D.
  siblings.insert(siblings.begin() + index, this);
  if (_parent) _parent->NotifyChildrenChanged();
}

void Object::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

void Object::Adopt(Component* component, uint8_t hooks) {
  // Holds the component until the list takes it over, so the throw below deletes it.
  std::unique_ptr<Component> owned(component);
  if (!IsAlive()) throw DeadReference("added a component to a destroyed object");
  component->_owner = this;
  component->_hooks = hooks;
  _components.push_back(owned.release());
  Engine::Use<World>().Wire(*component);
}

void Object::SendMessage(std::string_view name, const std::string& value) {
  // Walks a copy, since a handler may add or remove components. The checks are repeated for each
  // one because an earlier handler may have deactivated the object or destroyed a component.
  for (Component* component : std::vector(_components)) {
    if (!_active || !component->_created || component->_dying) continue;
    Guarded("OnMessage", [&] { component->OnMessage(name, value); });
  }
}

void Destroy(Ref<Object> object, float delay) {
  if (object) Engine::Use<World>().DestroyLater(*object, delay);
}

void Destroy(Ref<Component> component) {
  if (component) Engine::Use<World>().DestroyLater(*component);
}

void DestroyNow(Ref<Object> object) {
  if (object) Engine::Use<World>().DestroyNow({object.Get()});
}

void DestroyNow(Ref<Component> component) {
  if (component) Engine::Use<World>().DestroyNow(*component);
}

}  // namespace hx
