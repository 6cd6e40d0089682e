#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace TarsenSDK::Utils::SceneObjectUtils {

/// Destroys the object of every component that still exists, and empties the list.
template <class T>
void DestroySceneObjectsInListAndClear(std::vector<hx::Ref<T>>& components) {
  for (const hx::Ref<T>& component : std::exchange(components, {})) {
    if (component) hx::Destroy(component->Owner());
  }
}

}  // namespace TarsenSDK::Utils::SceneObjectUtils

namespace TarsenSDK::Extensions {

/// Switches for its own object, for content to bind.
class SceneObjectExtensions : public hx::Component {
 public:
  void SetInactive(bool inactive) { Owner().SetActive(!inactive); }
  void SwitchActive() { SetInactive(Owner().IsActiveSelf()); }
};

namespace QuaternionExtensions {
inline hx::Vec4 ToVector4(hx::Quat q) { return {q.x, q.y, q.z, q.w}; }
}  // namespace QuaternionExtensions

namespace Vector4Extensions {
inline hx::Quat ToQuaternion(hx::Vec4 v) { return {v.w, v.x, v.y, v.z}; }
}  // namespace Vector4Extensions

}  // namespace TarsenSDK::Extensions
