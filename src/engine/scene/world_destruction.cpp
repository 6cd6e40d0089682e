#include <algorithm>
#include <utility>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace hx {

World::~World() {
  // Only what a system made while it was ending can be left.
  while (!roots.empty()) {
    Object& root = *roots.back();
    roots.pop_back();
    Bury(root);
  }
  FreeDestroyed();
}

void World::DestroyLater(Object& object, float delay) {
  const double time = Time::Now() + delay;
  // A tower build dooms thousands of pieces once each: only a repeated ask searches.
  if (!std::exchange(object._doomed, true)) return _doomedObjects.push_back({object, time});
  for (Doomed& doomed : _doomedObjects) {
    if (doomed.object != object) continue;
    doomed.time = std::min(doomed.time, time);
    return;
  }
  _doomedObjects.push_back({object, time});
}

void World::DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }

void World::DestroyDue() {
  // By index: a destroy hook may doom more, which then goes in this frame too.
  for (size_t i = 0; i < _doomedObjects.size(); ++i) {
    const Doomed doomed = _doomedObjects[i];
    if (doomed.object && doomed.time <= Time::Now()) DestroyNow({doomed.object.Get()});
  }
  std::erase_if(_doomedObjects, [](const Doomed& doomed) { return !doomed.object; });

  for (size_t i = 0; i < _doomedComponents.size(); ++i) {
    if (Component* component = _doomedComponents[i].Get()) DestroyNow(*component);
  }
  _doomedComponents.clear();
}

void World::DestroyAll(bool includeKept) {
  // Destroy hooks may make new objects. The bound ends a pair that keep making each other.
  constexpr int kMostPasses = 8;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    std::vector<Object*> doomed = roots;
    if (!includeKept) std::erase_if(doomed, [](const Object* root) { return root->_kept; });
    if (doomed.empty()) return;
    DestroyNow(std::move(doomed));
  }
}

void World::MarkDying(Object& object, std::vector<Component*>& components) {
  object._dying = true;
  object._active = false;
  for (Component* component : object._components) {
    if (!std::exchange(component->_dying, true)) components.push_back(component);
  }
  for (Object* child : object._children) MarkDying(*child, components);
}

void World::SayFarewell(std::vector<Component*>& components) {
  for (Component* component : components) component->StopAllRoutines();
  for (Component* component : components) component->EnableOrDisableIfDue();
  for (Component* component : components) {
    if (component->_created) Call(*component, "OnDestroy", &Component::OnDestroy);
  }
}

void World::DestroyNow(std::vector<Object*> branches) {
  std::erase_if(branches, [](const Object* object) { return object->_dying; });
  std::vector<Component*> components;
  for (Object* branch : branches) MarkDying(*branch, components);
  SayFarewell(components);
  for (Object* branch : branches) {
    if (!branch->IsAlive()) continue;  // a hook destroyed something above it
    branch->Unlink();
    Bury(*branch);
  }
}

void World::DestroyNow(Component& component) {
  if (std::exchange(component._dying, true)) return;
  std::vector<Component*> components{&component};
  SayFarewell(components);
  if (!component.IsAlive()) return;
  std::erase(component._owner->_components, &component);
  Bury(component);
}

void World::Bury(Object& object) {
  // A destroy hook may have moved a living object into the branch.
  DestroyNow(object._children);
  for (Object* child : std::exchange(object._children, {})) Bury(*child);
  for (Component* component : std::exchange(object._components, {})) Bury(*component);
  object._parent = nullptr;
  object.EndLifetime();
  _graveyard.emplace_back(&object);
}

void World::Bury(Component& component) {
  component.EndLifetime();
  _graveyard.emplace_back(&component);
}

void World::FreeDestroyed() {
  // In burial order, so that a component's destructor still has its object.
  for (size_t i = 0; i < _graveyard.size(); ++i) std::exchange(_graveyard[i], nullptr).reset();
  _graveyard.clear();
}

}  // namespace hx
