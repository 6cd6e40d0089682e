#pragma once

#include "engine/scene/object.h"

namespace hx {

/// The first component that is a `T` and whose own flag is on, whether or not its object is active.
template <class T>
T* GetEnabled(const Object& object) {
  for (Component* component : object.Components()) {
    if (!component->IsEnabled()) continue;
    if (T* found = dynamic_cast<T*>(component)) return found;
  }
  return nullptr;
}

}  // namespace hx
