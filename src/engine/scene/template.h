#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/callback.h"
#include "base/math.h"

namespace hx {

class Object;

/// A recipe for an object tree: a name, and a function that builds on a fresh root. Cheap to copy;
/// copies are equal. The default value is "no template" and tests false.
class Template {
 public:
  Template() = default;
  Template(std::string name, Callback<void(Object& root)> build)
      : _recipe(std::make_shared<Recipe>(std::move(name), std::move(build))) {}

  explicit operator bool() const { return _recipe != nullptr; }
  /// Empty for no template.
  const std::string& Name() const;

  bool operator==(const Template&) const = default;

 private:
  friend class Object;
  struct Recipe {
    Recipe(std::string&& n, Callback<void(Object&)>&& b)
        : name(std::move(n)), build(std::move(b)) {}
    std::string name;
    Callback<void(Object&)> build;
  };

  std::shared_ptr<const Recipe> _recipe;
};

/// Where a new object goes. What is left unset stays as the template built it, relative to
/// `parent`.
struct Placement {
  Ref<Object> parent;
  /// In world space.
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
};

/// Builds a copy named after the template with "(Clone)" added, then creates and enables it.
/// Throws when there is no template.
Object& Instantiate(const Template& source, const Placement& placement = {});
/// Builds the template that `original` came from again, with the original's local pose and active
/// flag. Throws when it came from none.
Object& Instantiate(const Object& original, const Placement& placement = {});

/// Runs `wire` with hooks held back, then loads the assets and creates and enables the components
/// that it made. Scenes and templates are built this way; nested calls wait for the outermost.
void Build(Action wire);

}  // namespace hx
