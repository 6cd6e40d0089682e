#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace BriskoSDK {

/// Gives the button on its object a ready and a not-ready look.
class RewardedButtonSetter final : public hx::Component {
 public:
  /// Whether the button's picture fades by half while it is not ready.
  bool isChangeAplha = false;
  /// Optional: shown while the button is not ready.
  hx::Ref<hx::Object> _loadingIndicator;

  void SetState(bool isReady) {
    _btn->SetInteractable(isReady);
    if (isChangeAplha && _btn->targetGraphic) {
      _btn->targetGraphic->SetAlpha(isReady ? colorAlphaDefault : colorAlphaDefault / 2);
    }
    if (_loadingIndicator) _loadingIndicator->SetActive(!isReady);
  }

  void OnCreate() override {
    _btn = Owner().Get<hx::Button>();
    if (_btn->targetGraphic) colorAlphaDefault = _btn->targetGraphic->GetColor().a;
  }

 private:
  hx::Ref<hx::Button> _btn;
  float colorAlphaDefault = 1;
};

}  // namespace BriskoSDK
