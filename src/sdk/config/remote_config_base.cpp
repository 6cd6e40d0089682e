/*
 * Builds a unit's settings text in layers. The remote text, or else the default, is the base; with
 * the debugger on, the applied preset and then the local override are merged over it. The public
 * getters differ in how many of these layers they take in.
 */
#include "sdk/config/remote_config_base.h"

#include "base/text.h"
#include "sdk/config/debug_tools.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK {

TextMap RemoteConfigBase::GetExperimentValues() const {
  TextMap experiments;
  for (const auto& [key, text] : GetAllValues()) {
    if (key.starts_with("exp_")) experiments.Set(key, text);
  }
  return experiments;
}

std::string RemoteConfigBase::GetEffectiveConfigJson(std::string_view key,
                                                     std::string defaultJson) const {
  return ComposeConfigJson(GetConfigJsonBeforeLocalLayers(key, std::move(defaultJson)),
                           GetConfigPatchLayers(key, true));
}

std::string RemoteConfigBase::GetConfigJsonBeforeOverrides(std::string_view key,
                                                           std::string defaultJson) const {
  return ComposeConfigJson(GetConfigJsonBeforeLocalLayers(key, std::move(defaultJson)),
                           GetConfigPatchLayers(key, false));
}

std::string RemoteConfigBase::GetConfigJsonBeforePresetAndOverride(std::string_view key,
                                                                   std::string defaultJson) const {
  return GetConfigJsonBeforeLocalLayers(key, std::move(defaultJson));
}

std::string RemoteConfigBase::GetConfigJsonBeforeLocalLayers(std::string_view key,
                                                             std::string defaultJson) const {
  // The remote text replaces the default as a whole and is not merged with it: a default of
  // {"a":1,"b":2} and a remote {"a":5} give {"a":5}.
  return GetValue<std::string>(key, std::move(defaultJson));
}

std::vector<std::string> RemoteConfigBase::GetConfigPatchLayers(std::string_view key,
                                                                bool includeOverrides) const {
  std::vector<std::string> layers;
  const Ref<IDebugTools> tools = BriskoMeta::EnabledDebugTools();
  if (!tools) return layers;
  // The order matters: `ComposeConfigJson` merges front to back, so the override lies over the
  // preset.
  if (auto preset = tools->TryGetPreset(key)) layers.push_back(std::move(*preset));
  if (!includeOverrides) return layers;
  if (auto local = tools->TryGetOverride(key)) layers.push_back(std::move(*local));
  return layers;
}

std::string RemoteConfigBase::ComposeConfigJson(std::string baseJson,
                                                const std::vector<std::string>& patchLayers) {
  // A layer that is no JSON object is passed over, and the next one still applies.
  for (const std::string& layer : patchLayers) baseJson = MergeJsonPatchIntoBase(baseJson, layer);
  return baseJson;
}

std::string RemoteConfigBase::MergeJsonPatchIntoBase(const std::string& baseJson,
                                                     const std::string& patchJson) {
  // A blank base starts as {}, so that a patch alone can supply the settings.
  std::optional<Json> merged = IsBlank(baseJson) ? Json(JsonObject{}) : Json::TryParse(baseJson);
  const std::optional<Json> patch = Json::TryParse(patchJson);
  // Hands back the given text itself, so a blank base under an unreadable patch stays blank and
  // does not become "{}".
  if (!merged || !merged->IsObject() || !patch || !patch->IsObject()) return baseJson;
  merged->Merge(*patch);
  return merged->Dump();
}

std::vector<RemoteConfigBase::Preset> RemoteConfigBase::GetPresets() const {
  std::vector<Preset> presets;
  for (const Preset& file : _presetFiles) {
    // Files without a name all appear as "preset", so a name need not be unique in the result.
    if (!IsBlank(file.text))
      presets.push_back({file.name.empty() ? "preset" : file.name, file.text});
  }
  return presets;
}

const JsonObject& RemoteConfigBase::GetAllGameValues() const {
  // Static because the caller gets a reference, which must outlive this call.
  static const JsonObject kNone;
  return kNone;
}

}  // namespace BriskoSDK
