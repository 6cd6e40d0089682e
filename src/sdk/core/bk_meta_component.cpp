/*
 * Keeps a handler's initialised flag in step with its completion report and merges remote JSON
 * into the configuration in place. The flag is written before the event is raised, so a listener
 * already reads the new state.
 */
#include "sdk/core/bk_meta_component.h"

#include "base/log.h"
#include "base/record.h"

namespace BriskoSDK {

void BKMetaComponentBase::OnInitializationSuccess() {
  _isInitialized = true;
  OnInitializationComplete.Raise(*this, true);
}

void BKMetaComponentBase::OnInitializationFailed(const std::string&) {
  _isInitialized = false;
  OnInitializationComplete.Raise(*this, false);
}

void BKMetaComponentBase::Overwrite(BKMetaComponentConfig& component, const std::string& json) {
  if (json.empty()) return;
  try {
    hx::Populate(component, hx::Json::Parse(json));
  } catch (const hx::JsonError& error) {
    hx::Log::Error("Failed to parse config for {}: {}", component.componentName, error.what());
  }
}

}  // namespace BriskoSDK
