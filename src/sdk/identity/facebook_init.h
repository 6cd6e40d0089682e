#pragma once

#include "sdk/core/bk_meta_component.h"

namespace BriskoSDK {

class UserService;

/// The remote switch of the social network's analytics kit.
class FacebookInit final : public BKMetaComponentConfig {};

/// Starts that kit once consent is decided, and keeps its data collection in step with consent.
class FacebookInitHandler final : public BKMetaComponent<FacebookInit> {
 public:
  hx::Ref<UserService> _userService;

  bool IsFacebookActivated() const { return _isFacebookActivated; }

  void Initialize() override;
  void OnPause(bool paused) override;

 private:
  hx::Routine FollowConsent();
  void Activate();
  void OnKitReady();
  void ApplyConsent();

  bool _isFacebookActivated = false;
};

}  // namespace BriskoSDK
