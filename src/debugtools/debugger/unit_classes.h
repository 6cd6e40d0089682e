#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "sdk/core/bk_meta_component_config.h"

namespace BriskoSDK::Debugger {

/// One class of feature service or meta component that the program defines.
struct UnitClass {
  std::string className;
  /// The root's typed lookup of a component class; empty for a service.
  hx::Callback<hx::Ref<BKMetaComponentConfig>()> findComponent;
};

/// Every concrete service class, in the program's order.
const std::vector<UnitClass>& ServiceClasses();
/// Every concrete meta-component class, in the program's order.
const std::vector<UnitClass>& ComponentClasses();

}  // namespace BriskoSDK::Debugger
