#include "debugtools/debugger/override_manager.h"

#include "base/json.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "debugtools/debugger/debugger_utilities.h"
#include "engine/scene/engine.h"
#include "engine/storage/stored.h"

using namespace hx;

namespace BriskoSDK::Debugger::RemoteConfigOverrideManager {
namespace {

struct State {
  OrderedMap<OverrideValue> overrides;
  bool isInitialized = false;
};

State& Use() { return Engine::Use<State>(); }

void WriteKeyList() {
  JsonArray keys;
  for (const auto& [key, value] : Use().overrides) keys.emplace_back(key);
  Stored::SetString(OverrideKeysKey, Json(JsonObject{{"keys", std::move(keys)}}).Dump());
}

// Any entry that cannot be read ends the loading; what came before it stays.
void LoadLocalOverrides() {
  const std::string list = Stored::GetString(OverrideKeysKey);
  hx::Log::Info("[RC Override] Stored key list is {}", list.empty() ? "empty" : "present");
  if (list.empty()) return;
  try {
    const Json parsed = Json::Parse(list);
    for (const Json& key : parsed["keys"].AsArray()) {
      const std::string entry = OverridePrefix + key.AsText();
      if (!Stored::Has(entry)) continue;
      const Json data = Json::Parse(Stored::GetString(entry));
      Use().overrides.Set(key.AsText(),
                          ParseOverrideValue(data["type"].AsText(), data["value"].AsText()));
    }
  } catch (const JsonError&) {
  }
}

template <class T>
std::optional<T> Convert(const OverrideValue& value) {
  if (const T* same = std::get_if<T>(&value)) return *same;
  const std::string text = ToText(value);
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else if constexpr (std::is_same_v<T, int32_t>) {
    if (const int64_t* wide = std::get_if<int64_t>(&value)) return static_cast<int32_t>(*wide);
    return ParseInt(text);
  } else if constexpr (std::is_same_v<T, float>) {
    if (const double* wide = std::get_if<double>(&value)) return static_cast<float>(*wide);
    return ParseFloat(text);
  } else if constexpr (std::is_same_v<T, double>) {
    return ParseDouble(text);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return ParseInt64(text);
  } else {
    return std::nullopt;
  }
}

}  // namespace

void Initialize() {
  State& state = Use();
  hx::Log::Info("[RC Override] Initialize() called, _isInitialized={}",
                ToText(state.isInitialized));
  if (state.isInitialized) return;
  LoadLocalOverrides();
  state.isInitialized = true;
  hx::Log::Info("[RC Override] Loaded {} override(s). Keys: {}", state.overrides.size(),
                Join(GetLocalOverrideKeys(), ", "));
}

template <class T>
bool TryGetOverride(const std::string& key, T& value) {
  const OverrideValue* stored = Use().overrides.Find(key);
  const std::optional<T> converted = stored ? Convert<T>(*stored) : std::nullopt;
  value = converted.value_or(T{});
  return converted.has_value();
}

template <class T>
void SetLocalOverride(const std::string& key, const T& value) {
  Use().overrides.Set(key, value);
  SaveLocalOverride(key, value);
}

template <class T>
void SaveLocalOverride(const std::string& key, const T& value) {
  const Json data(JsonObject{{"type", TypeName<T>()}, {"value", ToText(OverrideValue(value))}});
  Stored::SetString(OverridePrefix + key, data.Dump());
  WriteKeyList();
  Stored::Flush();
}

#define HX_OVERRIDE_TYPE(T)                                        \
  template bool TryGetOverride<T>(const std::string&, T&);         \
  template void SetLocalOverride<T>(const std::string&, const T&); \
  template void SaveLocalOverride<T>(const std::string&, const T&);
HX_OVERRIDE_TYPE(std::string)
HX_OVERRIDE_TYPE(bool)
HX_OVERRIDE_TYPE(int32_t)
HX_OVERRIDE_TYPE(int64_t)
HX_OVERRIDE_TYPE(float)
HX_OVERRIDE_TYPE(double)
#undef HX_OVERRIDE_TYPE

void ClearLocalOverride(const std::string& key) {
  if (Use().overrides.Remove(key)) RemoveLocalOverride(key);
}

void RemoveLocalOverride(const std::string& key) {
  Stored::Delete(OverridePrefix + key);
  WriteKeyList();
  Stored::Flush();
}

void ClearAllLocalOverrides() {
  for (const std::string& key : GetLocalOverrideKeys()) RemoveLocalOverride(key);
  Use().overrides.clear();
  Stored::Delete(OverrideKeysKey);
  Stored::Flush();
}

bool HasLocalOverride(const std::string& key) { return Use().overrides.Contains(key); }

std::vector<std::string> GetLocalOverrideKeys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : Use().overrides) keys.push_back(key);
  return keys;
}

}  // namespace BriskoSDK::Debugger::RemoteConfigOverrideManager
