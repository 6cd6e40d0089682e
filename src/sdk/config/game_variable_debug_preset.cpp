/*
 * Lays a tester's game variables over the server's, through one `PresetStore` with its own storage
 * keys. Applying or clearing first takes the stored keys out of the live variables and then
 * changes the store; `MergeInto` brings the new ones into a list.
 */
#include "sdk/config/game_variable_debug_preset.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "sdk/config/preset_store.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK::GameVariableDebugPreset {
namespace {

struct VariableStore : PresetStore {
  VariableStore() : PresetStore({PresetPrefix, PresetKeysKey, AppliedNameKey}) {}
};

PresetStore& Store() { return Engine::Use<VariableStore>(); }

void RemoveLiveVariables() {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  if (root && root->remoteConfigService) root->remoteConfigService->RemoveGameVariables(GetKeys());
}

}  // namespace

void Initialize() { Store().Load(); }

std::vector<std::string> GetKeys() { return Store().GetKeys(); }

int Count() { return static_cast<int>(Store().Values().size()); }

std::vector<RemoteVariable> ToRemoteVariables() {
  std::vector<RemoteVariable> variables;
  MergeInto(variables);
  return variables;
}

std::string GetAppliedPresetName() { return Store().AppliedName(); }

void ApplyPreset(const std::string& name, const std::string& json) {
  constexpr std::string_view kError = "Failed to apply game variable debug preset: ";
  // Checked ahead of the removal, because `Apply` would refuse a bad text only after the live
  // variables were gone.
  if (!PresetStore::Accepts(json, kError)) return;
  RemoveLiveVariables();
  Store().Apply(name, json, kError);
}

void Clear() {
  // Must come first: the keys to remove are read from the store that is cleared next.
  RemoveLiveVariables();
  Store().Clear();
}

void MergeInto(std::vector<RemoteVariable>& variables) {
  for (const auto& entry : Store().Values()) {
    // Searched from the end, so of two variables with one key the later is replaced: a=1, b=2, a=3
    // under a stored a=9 gives a=1, b=2, a=9.
    const auto latest = std::find_if(variables.rbegin(), variables.rend(),
                                     [&](const auto& other) { return other.Key == entry.first; });
    (latest == variables.rend() ? variables.emplace_back() : *latest) = {entry.first, entry.second};
  }
}

}  // namespace BriskoSDK::GameVariableDebugPreset
