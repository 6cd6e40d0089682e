#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/config/remote_config_base.h"

/// Whole sets of remote JSON that a tester applies by name. The configuration lays a unit's preset
/// over its remote JSON before any single override.
namespace BriskoSDK::RemoteConfigPresetManager {

inline constexpr const char* PRESET_PREFIX = "RemoteConfig_Preset_";
inline constexpr const char* PRESET_KEYS_KEY = "RemoteConfig_PresetKeys";
inline constexpr const char* APPLIED_PRESET_NAME_KEY = "RemoteConfig_AppliedPresetName";

/// Remembers the configuration whose preset files are offered, when given, and loads the store.
void Initialize(RemoteConfigBase* remoteConfig = nullptr);

bool HasPreset(const std::string& key);
std::vector<std::string> GetPresetKeys();
std::optional<std::string> TryGetPreset(const std::string& key);
std::string GetAppliedPresetName();

/// A text that is neither blank nor a JSON object is logged and changes nothing.
void ApplyPreset(const std::string& name, const std::string& json);
void ClearPreset();
/// The preset files of the remembered configuration.
std::vector<RemoteConfigBase::Preset> GetAvailablePresets();

}  // namespace BriskoSDK::RemoteConfigPresetManager
