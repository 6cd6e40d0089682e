#pragma once

#include <string>
#include <vector>

#include "sdk/config/remote_variable.h"

/// Game variables that a tester lays over the server's. Only the debugger writes and merges them,
/// but the meta service reads their keys in every build. The values are always texts.
namespace BriskoSDK::GameVariableDebugPreset {

inline constexpr const char* PresetPrefix = "GameVarDebug_";
inline constexpr const char* PresetKeysKey = "GameVariable_DebugPresetKeys";
inline constexpr const char* AppliedNameKey = "GameVariable_DebugPresetName";

/// Loads the store, once. All but `GetAppliedPresetName` do so by themselves.
void Initialize();

std::vector<std::string> GetKeys();
int Count();
std::vector<RemoteVariable> ToRemoteVariables();
std::string GetAppliedPresetName();

// Both take the previous preset's keys out of the live game variables.
/// Each member of the JSON object becomes a variable, which goes live with the next merge.
void ApplyPreset(const std::string& name, const std::string& json);
void Clear();

/// Replaces in place the variables whose keys the store has, and appends its others.
void MergeInto(std::vector<RemoteVariable>& variables);

}  // namespace BriskoSDK::GameVariableDebugPreset
