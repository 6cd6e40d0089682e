#pragma once

#include <string>
#include <vector>

#include "debugtools/debugger/override_value.h"

/// A tester's local overrides of remote values, written through to the stored settings and read
/// back once per run. The configuration lays the text override of a unit's key over its JSON.
namespace BriskoSDK::Debugger::RemoteConfigOverrideManager {

inline constexpr const char* OverridePrefix = "RemoteConfig_Override_";
inline constexpr const char* OverrideKeysKey = "RemoteConfig_OverrideKeys";

/// Loads the stored overrides, the first time only.
void Initialize();

/// The override of `key` as a `T`, converted when it was stored as another type.
template <class T>
bool TryGetOverride(const std::string& key, T& value);

/// Sets the override in memory and writes it.
template <class T>
void SetLocalOverride(const std::string& key, const T& value);
/// Writes an override, whatever memory holds.
template <class T>
void SaveLocalOverride(const std::string& key, const T& value);

void ClearLocalOverride(const std::string& key);
/// Deletes the stored entry of `key` and rewrites the key list from memory.
void RemoveLocalOverride(const std::string& key);
void ClearAllLocalOverrides();
bool HasLocalOverride(const std::string& key);
std::vector<std::string> GetLocalOverrideKeys();

}  // namespace BriskoSDK::Debugger::RemoteConfigOverrideManager
