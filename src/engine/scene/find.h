#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// Searches of the whole scene, kept objects included, depth first. They walk every object: keep the
// result instead of asking each frame.

namespace hx {

/// The top-level objects, as a live list.
std::span<Object* const> RootObjects();

/// The first active object of this name. "Canvas/Score" finds an active "Score" below a "Canvas".
Ref<Object> FindByName(std::string_view name);
Ref<Object> FindByTag(std::string_view tag);
std::vector<Ref<Object>> FindAllByTag(std::string_view tag);

/// The first component that is a `T`, whether or not it is enabled or created yet.
template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
  for (const Object* root : RootObjects()) {
    if (search == Search::ActiveOnly && !root->IsActive()) continue;
    if (Ref<T> found = root->GetInChildren<T>(search)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
  std::vector<Ref<T>> all;
  for (const Object* root : RootObjects()) {
    if (search == Search::ActiveOnly && !root->IsActive()) continue;
    const std::vector<Ref<T>> found = root->GetAllInChildren<T>(search);
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}

}  // namespace hx
