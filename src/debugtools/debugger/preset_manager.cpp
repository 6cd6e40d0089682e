/*
 * Forwards the preset functions to a single PresetStore, set up with this module's storage keys
 * and kept by the engine. Initialize must run first: it loads the store and leaves there the
 * configuration that GetAvailablePresets asks later.
 */
#include "debugtools/debugger/preset_manager.h"

#include "engine/scene/engine.h"
#include "sdk/config/preset_store.h"

using namespace hx;

namespace BriskoSDK::RemoteConfigPresetManager {
namespace {

struct ConfigPresets : PresetStore {
  ConfigPresets() : PresetStore({PRESET_PREFIX, PRESET_KEYS_KEY, APPLIED_PRESET_NAME_KEY}) {}
  Ref<RemoteConfigBase> remoteConfig;
};

// The functions below count on getting the same object at each call, since they share state only
// through it.
ConfigPresets& Store() { return Engine::Use<ConfigPresets>(); }

}  // namespace

void Initialize(RemoteConfigBase* remoteConfig) {
  // Without an argument, a configuration given earlier stays remembered; the store is loaded
  // either way.
  if (remoteConfig) Store().remoteConfig = *remoteConfig;
  Store().Load();
}

bool HasPreset(const std::string& key) { return Store().Values().Contains(key); }

std::vector<std::string> GetPresetKeys() { return Store().GetKeys(); }

// Hands out a copy, so the caller holds no pointer into the store.
std::optional<std::string> TryGetPreset(const std::string& key) {
  const std::string* text = Store().Values().Find(key);
  return text ? std::optional(*text) : std::nullopt;
}

std::string GetAppliedPresetName() { return Store().AppliedName(); }

void ApplyPreset(const std::string& name, const std::string& json) {
  Store().Apply(name, json, "Failed to apply preset: ");
}

void ClearPreset() { Store().Clear(); }

std::vector<RemoteConfigBase::Preset> GetAvailablePresets() {
  const Ref<RemoteConfigBase>& remoteConfig = Store().remoteConfig;
  return remoteConfig ? remoteConfig->GetPresets() : std::vector<RemoteConfigBase::Preset>{};
}

}  // namespace BriskoSDK::RemoteConfigPresetManager
