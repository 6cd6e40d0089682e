#pragma once

#include <vector>

#include "engine/scene/object.h"

// Scene data may leave any reference unset and any list short; these skip what is missing.

inline void SetShown(hx::Ref<hx::Object> object, bool shown) {
  if (object) object->SetActive(shown);
}

inline void HideChildren(const hx::Object& parent) {
  for (const hx::Ref<hx::Object>& child : parent.ChildrenSnapshot()) SetShown(child, false);
}

/// An empty value when the list has no such entry.
template <class T>
T EntryAt(const std::vector<T>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : T();
}
