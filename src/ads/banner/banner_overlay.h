#pragma once

#include "engine/ui/ui_rect.h"

namespace BriskoSDK::Ads {

/// Darkens the strip of the screen under the banner, in every scene from its own on.
class BannerOverlay final : public hx::Component {
 public:
  void SetState(bool isShown) { _canvas->SetActive(isShown); }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void FitStrip();

  hx::Ref<hx::Object> _canvas;
  hx::Ref<hx::UiRect> _strip;
};

}  // namespace BriskoSDK::Ads
