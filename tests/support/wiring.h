#pragma once

#include "engine/scene/object.h"

namespace hx::test {

/// Adds a `T` whose hooks run only once `wire` has set its fields, as in a scene.
template <class T, class Wire>
T& AddWired(Object& object, Wire wire) {
  T* component = nullptr;
  Build([&] {
    component = &object.Add<T>();
    wire(*component);
  });
  return *component;
}

/// The same on a new object.
template <class T, class Wire>
T& CreateWired(Wire wire) {
  return AddWired<T>(Object::Create("Wired"), wire);
}

}  // namespace hx::test
