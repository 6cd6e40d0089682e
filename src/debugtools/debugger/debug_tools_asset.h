#pragma once

#include "engine/scene/assets.h"
#include "sdk/config/debug_tools.h"

namespace BriskoSDK::Debugger {

/// The debugger's local layers over remote configuration, for the kit's root to hold. It answers
/// only in a build whose debugger switch is on; the root asks the switch first.
class DebugToolsAsset final : public hx::Asset, public IDebugTools {
 public:
  bool IsDebuggerEnabled() const override;
  void InitializeStores(RemoteConfigBase& remoteConfig) override;
  std::optional<std::string> TryGetPreset(std::string_view key) override;
  std::optional<std::string> TryGetOverride(std::string_view key) override;
  void MergeGameVariablesInto(std::vector<RemoteVariable>& variables) override;
};

}  // namespace BriskoSDK::Debugger
