/*
 * Lists the members that a configuration exchanges with JSON, and dumps their present values,
 * which a remote merge may already have changed.
 */
#include "sdk/core/bk_meta_component_config.h"

#include "base/record.h"

namespace BriskoSDK {

void BKMetaComponentConfig::Fields(hx::FieldList& field) {
  field("componentName", componentName)("componentVersion", componentVersion);
  field("enabled", enabled)("requiredServices", requiredServices);
}

std::string BKMetaComponentConfig::GetDefaultConfigJson() const { return hx::ToJson(*this).Dump(); }

}  // namespace BriskoSDK
