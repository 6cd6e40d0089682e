#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace BriskoSDK {
class UIButtonExtension;
}

/// Swaps two sets of objects as a smart button becomes usable or unusable.
class UIButtonContentSwitcher : public hx::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  hx::Ref<BriskoSDK::UIButtonExtension> buttonExtension;
  std::vector<hx::Ref<hx::Object>> disableWhenInactive;
  std::vector<hx::Ref<hx::Object>> enableWhenInactive;

 private:
  void ShowState(bool interactable);
};
