#pragma once

#include "engine/scene/find.h"

/// Base of a controller that a scene holds once. It is looked up, never created or kept.
template <class T>
class SingletonManager : public hx::Component {
 public:
  /// Empty when the scene has no active `T`.
  static hx::Ref<T> Instance() {
    if (!s_instance) s_instance = hx::Find<T>();
    return s_instance;
  }

 private:
  static inline hx::Ref<T> s_instance;
};
