#pragma once

#include "engine/ui/drop_down.h"

namespace TarsenSDK::Localization {

/// Makes its object's drop-down a choice among the enabled languages.
class LanguageChangerDropdown : public hx::Component {
 public:
  void OnCreate() override;
  void OnStart() override;

 private:
  hx::Ref<hx::DropDown> _d;
};

}  // namespace TarsenSDK::Localization
