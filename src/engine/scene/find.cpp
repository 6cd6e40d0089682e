/*
 * Depth-first searches of the scene by name or tag, starting at the roots. FirstActive walks the
 * tree and skips an inactive object together with its whole branch. Each search hands it a
 * callback, and the walk goes on until that callback returns something other than null.
 */
#include "engine/scene/find.h"

#include "engine/scene/engine.h"
#include "engine/scene/world.h"

namespace hx {
namespace {

/// The first active object, depth first, for which `pick` gives something.
template <class Pick>
Ref<Object> FirstActive(std::span<Object* const> objects, const Pick& pick) {
  for (Object* object : objects) {
    if (!object->IsActive()) continue;
    if (Ref<Object> found = pick(*object)) return found;
    if (Ref<Object> found = FirstActive(object->Children(), pick)) return found;
  }
  return nullptr;
}

}  // namespace

std::span<Object* const> RootObjects() { return Engine::Use<World>().roots; }

Ref<Object> FindByName(std::string_view name) {
  const size_t slash = name.find('/');
  return FirstActive(RootObjects(), [&](Object& object) -> Ref<Object> {
    // For "Canvas/Score" the slash is at 6, so this compares with "Canvas" and FindChild gets
    // "Score". Without a slash, npos makes substr give the whole name.
    if (object.Name() != name.substr(0, slash)) return nullptr;
    if (slash == std::string_view::npos) return object;
    const Ref<Object> below = object.FindChild(name.substr(slash + 1));
    return below && below->IsActive() ? below : nullptr;
  });
}

Ref<Object> FindByTag(std::string_view tag) {
  return FirstActive(RootObjects(), [&](Object& object) -> Ref<Object> {
    return object.Tag() == tag ? &object : nullptr;
  });
}

std::vector<Ref<Object>> FindAllByTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  FirstActive(RootObjects(), [&](Object& object) -> Ref<Object> {
    if (object.Tag() == tag) found.emplace_back(object);
    // Null even on a match, so the walk reaches all active objects.
    return nullptr;
  });
  return found;
}

}  // namespace hx
