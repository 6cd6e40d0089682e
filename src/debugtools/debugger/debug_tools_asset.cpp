#include "debugtools/debugger/debug_tools_asset.h"

#include "debugtools/debugger/debugger_utilities.h"
#include "debugtools/debugger/override_manager.h"
#include "debugtools/debugger/preset_manager.h"
#include "sdk/config/game_variable_debug_preset.h"

namespace BriskoSDK::Debugger {

bool DebugToolsAsset::IsDebuggerEnabled() const { return DebuggerUtilities::IsDebuggerEnabled(); }

void DebugToolsAsset::InitializeStores(RemoteConfigBase& remoteConfig) {
  RemoteConfigOverrideManager::Initialize();
  RemoteConfigPresetManager::Initialize(&remoteConfig);
}

std::optional<std::string> DebugToolsAsset::TryGetPreset(std::string_view key) {
  return RemoteConfigPresetManager::TryGetPreset(std::string(key));
}

std::optional<std::string> DebugToolsAsset::TryGetOverride(std::string_view key) {
  std::string text;
  if (!RemoteConfigOverrideManager::TryGetOverride(std::string(key), text)) return std::nullopt;
  return text;
}

void DebugToolsAsset::MergeGameVariablesInto(std::vector<RemoteVariable>& variables) {
  GameVariableDebugPreset::MergeInto(variables);
}

}  // namespace BriskoSDK::Debugger
