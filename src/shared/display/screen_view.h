#pragma once

#include <string>

#include "engine/anim/animator.h"

namespace TarsenSDK::UI {

/// Base of a screen that an animator shows and hides.
class ScreenView : public hx::Component {
 public:
  bool IsVisible() const { return _isVisible; }
  /// Does nothing when that is the state already.
  void Toggle(bool visible) {
    if (visible == _isVisible) return;
    _isVisible = visible;
    if (animator) animator->SetBool(animatorActiveParameterName, visible);
    visible ? OnShow() : OnHide();
  }

  hx::Ref<hx::Animator> animator;
  std::string animatorActiveParameterName = "active";

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}

 private:
  bool _isVisible = false;
};

}  // namespace TarsenSDK::UI
