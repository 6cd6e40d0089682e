// Remote configuration as the kit applies it: a unit's settings text and the server's game values.

#include <google/protobuf/struct.pb.h>

#include "base/record.h"
#include "game.h"
#include "harness.h"
#include "protocol/wire.h"
#include "sdk/config/remote_config_base.h"
#include "sdk/core/bk_meta_component.h"
#include "sdk/core/bk_service.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/core_service_base.h"

namespace fuzz {
namespace {

using namespace BriskoSDK;

/// Gives every unit its settings text, as the kit's start-up does, and lets the game run on them.
/// Each unit gets its defaults back afterwards, so that one input does not carry into the next.
void ApplyToUnits(BriskoMeta& root, const std::string& json) {
  std::vector<hx::Ref<BKService>> units;
  for (const hx::Ref<BKService>& unit : root._services) {
    if (unit) units.push_back(unit);
  }
  for (const hx::Ref<BKService>& unit : units) {
    unit->UpdateFromRemoteConfig(
        RemoteConfigBase::MergeJsonPatchIntoBase(unit->GetDefaultConfigJson(), json));
  }
  if (root.coreUnit) root.coreUnit->UpdateFromRemoteConfig(json);
  // A meta component's handler writes into the configuration asset itself.
  std::vector<std::pair<hx::Ref<BKMetaComponentConfig>, hx::Json>> components;
  for (const hx::Ref<BKMetaComponentConfig>& config : root._metaComponents) {
    if (!config || !config->handler) continue;
    components.emplace_back(config, hx::ToJson(*config));
    config->handler->UpdateFromRemoteConfig(json, *config);
  }
  Play(5);
  for (const auto& [config, shipped] : components) {
    if (config) hx::Populate(*config, shipped);
  }
  for (const hx::Ref<BKService>& unit : units) {
    if (unit) unit->UpdateFromRemoteConfig(unit->GetDefaultConfigJson());
  }
  if (root.coreUnit) root.coreUnit->UpdateFromRemoteConfig(root.coreUnit->GetDefaultConfigJson());
}

/// A JSON object's members become the server's game values, which the studio kit and the meta
/// experiments read, as a status answer brings them; they are taken away again afterwards.
void ApplyAsGameValues(RemoteConfigBase& config, std::string_view text) {
  google::protobuf::Struct values;
  try {
    values = protocol::FromJson<google::protobuf::Struct>(text);
  } catch (const protocol::ParseError&) {
    return;
  }
  std::vector<RemoteVariable> variables;
  std::vector<std::string> keys;
  for (const auto& [key, value] : values.fields()) {
    variables.push_back(RemoteVariable::FromProto(key, value));
    keys.push_back(key);
  }
  config.InitGameVariables(variables);
  Play(5);
  config.RemoveGameVariables(keys);
}

}  // namespace

// The first byte picks the road, the rest is the text.
void FeedRemoteJson(std::string_view bytes) {
  Game();
  const hx::Ref<BriskoMeta> root = BriskoMeta::Existing();
  if (!root || bytes.empty()) return;
  const std::string text(bytes.substr(1));
  if (bytes[0] % 2 == 0 || !root->remoteConfigService) return ApplyToUnits(*root, text);
  ApplyAsGameValues(*root->remoteConfigService, text);
}

}  // namespace fuzz
