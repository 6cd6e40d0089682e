/*
 * Holds an editable copy of the remote values and their overrides, and writes the tester's choices
 * to the override store. One of the BuildIndex methods must come first: it fills Keys, ValuesByKey
 * and JsonObjects, which the other steps walk. LoadFromManager then sets toggles and texts from
 * the store, and ApplyAllOverrides or SaveAllOverrides sends them back. Keys holding a JSON object
 * are edited property by property, the others as one text.
 */
#include "debugtools/debugger/rc_override_state.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "debugtools/debugger/debugger_utilities.h"
#include "debugtools/debugger/override_manager.h"
#include "debugtools/debugger/secret_mask.h"
#include "debugtools/screens/remote_config_screen.h"

using namespace hx;

namespace BriskoSDK::Debugger {
namespace {

namespace Overrides = RemoteConfigOverrideManager;

std::string PropertyKey(const std::string& key, const std::string& name) {
  return key + "." + name;
}

}  // namespace

RcOverrideState::ValueType RcOverrideState::GuessValueType(const std::string& text) {
  if (text.empty()) return ValueType::STRING;
  const std::string_view trimmed = Trim(text);
  // Looks only at the outer braces, so "{oops}" counts as JSON here; BuildIndexFromKeys turns it
  // into a string when parsing fails.
  if (trimmed.starts_with('{') && trimmed.ends_with('}')) return ValueType::JSON;
  // Tested before numbers, so a text that both parsers accept is a boolean.
  if (hx::ParseBool(text)) return ValueType::BOOLEAN;
  if (ParseDouble(text)) return ValueType::NUMBER;
  return ValueType::STRING;
}

std::string RcOverrideState::NormalizeValue(ValueType type, const std::string& text) {
  if (type == ValueType::NUMBER) {
    // Text that does not parse as a number falls through and comes back unchanged.
    if (const auto number = ParseDouble(text)) return ToText(*number);
  }
  if (type == ValueType::BOOLEAN) return ParseBool(text) ? "true" : "false";
  return text;
}

bool RcOverrideState::ParseBool(const std::string& text) {
  const std::string lower = ToLowerAscii(text);
  return lower == "true" || lower == "yes" || lower == "on" || lower == "1";
}

Json RcOverrideState::ConvertToJToken(const std::string& text, const Json* defaultValue) {
  if (defaultValue && defaultValue->IsBool()) {
    const std::optional<bool> flag = hx::ParseBool(text);
    // Text that hx::ParseBool does not take goes to this class's own parser, where whatever is not
    // one of its true words gives false.
    return Json(flag ? *flag : ParseBool(text));
  }
  // The other kinds convert as the override screen's do, nested settings included.
  return DebugRemoteConfigScreen::ConvertToJToken(text, defaultValue);
}

std::optional<Json> RcOverrideState::TryParseJson(const std::string& text) {
  std::optional<Json> json = Json::TryParse(text);
  // Arrays and plain values are refused, because properties are edited by member name.
  if (!json || !json->IsObject()) return std::nullopt;
  return json;
}

void RcOverrideState::BuildIndex(const RemoteConfigBase& remoteConfig) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : remoteConfig.GetAllValues()) keys.push_back(key);
  BuildIndexFromKeys(keys, remoteConfig);
}

void RcOverrideState::BuildIndexFromSdkKeys(std::vector<std::string> keys,
                                            const RemoteConfigBase& remoteConfig) {
  std::erase(keys, std::string());
  // Sorting has to come first, since std::unique drops only neighbouring repeats.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  BuildIndexFromKeys(keys, remoteConfig);
}

void RcOverrideState::BuildIndexFromKeys(const std::vector<std::string>& keys,
                                         const RemoteConfigBase& remoteConfig) {
  try {
    Keys = keys;
    ValuesByKey.clear();
    JsonObjects.clear();
    const TextMap values = remoteConfig.GetAllValues();
    for (const std::string& key : Keys) {
      const std::string* found = values.Find(key);
      // A key that the remote configuration does not have stays in the index, as an empty string
      // value.
      const std::string raw = found ? *found : "";
      ValueType type = GuessValueType(raw);
      if (type == ValueType::JSON) {
        if (std::optional<Json> object = TryParseJson(raw)) {
          JsonObjects[key] = std::move(*object);
        } else {
          type = ValueType::STRING;
        }
      }
      ValuesByKey[key] = {type, NormalizeValue(type, raw)};
    }
  } catch (const std::exception& error) {
    DebuggerUtilities::Log(std::string("Error building RC index: ") + error.what(),
                           DebuggerUtilities::LogType::Error);
    // All three are emptied together, so a failure halfway leaves no keys without their values.
    Keys.clear();
    ValuesByKey.clear();
    JsonObjects.clear();
  }
}

// Fills the text and toggle of each top-level property of the remote object. A toggle is on only
// where the override's text differs: for remote {"a":1,"b":2} and override {"a":1,"b":3}, "key.b"
// is on with "3" and "key.a" is off. Without an override object, all toggles are off and the texts
// are the remote ones.
void RcOverrideState::LoadProperties(const std::string& key, const Json* overrideObject) {
  const auto object = JsonObjects.find(key);
  if (object == JsonObjects.end()) return;
  for (const auto& [name, value] : object->second.AsObject()) {
    const std::string own = ValueText(value);
    const Json* overridden = overrideObject ? overrideObject->Find(name) : nullptr;
    const std::string text = overridden ? ValueText(*overridden) : own;
    JsonPropertyValues[PropertyKey(key, name)] = text;
    JsonPropertyToggles[PropertyKey(key, name)] = overridden && text != own;
  }
}

void RcOverrideState::LoadFromManager() {
  JsonPropertyToggles.clear();
  JsonPropertyValues.clear();
  for (const std::string& key : Keys) {
    OverrideToggles[key] = Overrides::HasLocalOverride(key);
    std::string text;
    if (Overrides::TryGetOverride(key, text)) {
      OverrideValues[key] = text;
      // An override that is not a JSON object keeps its text in OverrideValues, but its properties
      // load as if there were none.
      const std::optional<Json> object = TryParseJson(text);
      LoadProperties(key, object ? &*object : nullptr);
    } else {
      OverrideValues[key] = ValuesByKey[key].text;
      LoadProperties(key, nullptr);
    }
  }
}

void RcOverrideState::ApplyJsonOverride(const std::string& key) {
  const auto object = JsonObjects.find(key);
  if (object == JsonObjects.end()) return;
  // The edits go into a copy, because the loop walks the original and JsonObjects must keep the
  // remote values for later comparisons.
  Json copy = object->second;
  bool anySet = false;
  for (const auto& [name, value] : object->second.AsObject()) {
    const std::string property = PropertyKey(key, name);
    const auto text = JsonPropertyValues.find(property);
    const bool isSet = JsonPropertyToggles[property] && text != JsonPropertyValues.end();
    if (isSet) {
      // The remote member guides the conversion, so a boolean member stays a boolean. With remote
      // {"a":1,"b":2} and only "key.b" on with "3", the stored object is {"a":1,"b":3}.
      copy.Set(name, ConvertToJToken(text->second, &value));
      anySet = true;
    } else if (IsSecretMember(name)) {
      // The override is laid over the remote value as a patch, so a secret left out of it keeps
      // its remote value and is never copied into the store.
      copy.AsObject().Remove(name);
    }
  }
  if (anySet) {
    Overrides::SetLocalOverride<std::string>(key, copy.Dump());
    OverrideValues[key] = copy.Dump();
  } else {
    // With no property set, the stored override is removed, so the key follows the remote value
    // again.
    Overrides::ClearLocalOverride(key);
  }
  OverrideToggles[key] = anySet;
}

// Writes each indexed key to the store. The flag matters for plain keys only: when it is false,
// those with the toggle off keep what the store has. JSON keys go through ApplyJsonOverride, which
// decides by their property toggles.
void RcOverrideState::SyncOverrides(bool clearUntoggled) {
  for (const std::string& key : Keys) {
    if (JsonObjects.contains(key)) {
      ApplyJsonOverride(key);
      continue;
    }
    if (!ValuesByKey.contains(key)) continue;
    const auto value = OverrideValues.find(key);
    if (OverrideToggles[key] && value != OverrideValues.end()) {
      Overrides::SetLocalOverride<std::string>(key, value->second);
    } else if (clearUntoggled) {
      Overrides::ClearLocalOverride(key);
    }
  }
}

void RcOverrideState::SaveAllOverrides() {
  SyncOverrides(true);
  DebuggerUtilities::Log("Overrides saved");
}

// Empties the store first, then brings the model back to the remote values, with all toggles of
// the indexed keys off. The index itself is kept, so it need not be built again.
void RcOverrideState::ClearAll() {
  Overrides::ClearAllLocalOverrides();
  for (const std::string& key : Keys) {
    OverrideToggles[key] = false;
    OverrideValues[key] = ValuesByKey[key].text;
  }
  JsonPropertyToggles.clear();
  JsonPropertyValues.clear();
  for (const auto& [key, object] : JsonObjects) LoadProperties(key, nullptr);
  DebuggerUtilities::Log("All overrides cleared");
}

}  // namespace BriskoSDK::Debugger
