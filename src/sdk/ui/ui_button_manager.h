#pragma once

#include <vector>

#include "base/event.h"
#include "engine/scene/assets.h"

namespace BriskoSDK {

class UIButtonExtension;

/// Lists the enabled smart buttons and announces a click on any of them.
class UIButtonManager final : public hx::Asset {
 public:
  hx::Event<UIButtonExtension&> OnSmartButtonClicked;

  void AddSmartButton(UIButtonExtension& smartButton);
  void RemoveSmartButton(UIButtonExtension& smartButton);
  /// In the order of registration.
  std::vector<hx::Ref<UIButtonExtension>> SmartButtons() const;

 private:
  struct Registration {
    hx::Ref<UIButtonExtension> smartButton;
    hx::Action clickListener;
  };

  std::vector<Registration> _registrations;
};

}  // namespace BriskoSDK
