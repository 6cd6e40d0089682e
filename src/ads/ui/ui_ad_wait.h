#pragma once

#include "engine/scene/object.h"

namespace BriskoSDK {

/// Shows an object only while the ads that it offers are ready.
class UIAdWait final : public hx::Component {
 public:
  hx::Ref<hx::Object> _obj;
  bool shouldCheckRewarded = true;
  bool shouldCheckInterstitial = false;

  void OnCreate() override;
  void OnFrame() override;

 private:
  bool AreAdsReady() const;

  float _timer = 0;
};

}  // namespace BriskoSDK
