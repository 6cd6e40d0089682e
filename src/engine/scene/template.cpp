/*
 * Builds object trees from templates. Creating, adding a child and instantiating all go through
 * `BuildFrom`, which runs the recipe inside `Build`, so that hooks wait until the whole tree
 * stands.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace hx {

const std::string& Template::Name() const {
  static const std::string kNone;
  return _recipe ? _recipe->name : kNone;
}

Object& Object::BuildFrom(const Template& source, std::string name, const Placement& placement) {
  if (!source) throw std::invalid_argument("there is no template to build from");
  Object* root = nullptr;
  Build([&] {
    root =
        placement.parent ? &placement.parent->AddChild(std::move(name)) : &Create(std::move(name));
    root->_source = source;
    source._recipe->build(*root);
    // Placed after the recipe has run, so that a given pose wins over one the recipe set.
    if (placement.rotation) root->SetRotation(*placement.rotation);
    if (placement.position) root->SetPosition(*placement.position);
  });
  // Inside an outer `Build` the object is returned before its create and enable hooks have run.
  return *root;
}

Object& Object::Create(const Template& source) { return BuildFrom(source, source.Name(), {}); }

Object& Object::AddChild(const Template& source) {
  return BuildFrom(source, source.Name(), {.parent = this});
}

Object& Instantiate(const Template& source, const Placement& placement) {
  return Object::BuildFrom(source, source.Name() + "(Clone)", placement);
}

Object& Instantiate(const Object& original, const Placement& placement) {
  Object* copy = nullptr;
  // The outer `Build` holds the hooks back past the one in `BuildFrom`, so they already see the
  // copied scale, pose and active flag. Other changes made to the original since it was built are
  // not carried over.
  Build([&] {
    copy = &Object::BuildFrom(original.Source(), original.Name() + "(Clone)", placement);
    copy->SetLocalScale(original.LocalScale()).SetActive(original.IsActiveSelf());
    if (!placement.rotation) copy->SetLocalRotation(original.LocalRotation());
    if (!placement.position) copy->SetLocalPosition(original.LocalPosition());
  });
  return *copy;
}

void Build(Action wire) { Engine::Use<World>().Build(wire); }

}  // namespace hx
