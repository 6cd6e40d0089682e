#pragma once

#include "engine/scene/object.h"

namespace BriskoSDK {

class UserCentricsController;
class UserService;

/// Makes the button on its object reopen the consent sheet, once consent has been decided.
class RegionButton : public hx::Component {
 public:
  /// Shown only to users of the region.
  hx::Ref<hx::Object> panel;
  hx::Ref<UserService> _userService;

  void OnStart() override;

 protected:
  using Controller = UserCentricsController;
  RegionButton(bool (Controller::*isInRegion)() const, void (Controller::*onClick)())
      : _isInRegion(isInRegion), _onClick(onClick) {}

 private:
  hx::Routine WireWhenReady();

  bool (Controller::*_isInRegion)() const;
  void (Controller::*_onClick)();
};

/// For the GDPR region.
class GDPRButton final : public RegionButton {
 public:
  GDPRButton();
};

/// For the CCPA region.
class CPPAButton final : public RegionButton {
 public:
  CPPAButton();
};

}  // namespace BriskoSDK
