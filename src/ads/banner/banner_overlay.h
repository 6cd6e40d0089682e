#pragma once

#include "engine/scene/object.h"

namespace BriskoSDK::Ads {

/// Darkens the strip of the screen under the banner, in every scene from its own on.
class BannerOverlay final : public hx::Component {
 public:
  void SetState(bool isShown) { _canvas->SetActive(isShown); }

  void OnCreate() override;

 private:
  hx::Ref<hx::Object> _canvas;
};

}  // namespace BriskoSDK::Ads
