/*
 * Resolves typed values by key and hands them to the bound variables. Loading the asset does this
 * from stored values alone; `Init` does it again with the overrides and the remote service taken
 * into account, and then tells the listeners. Both passes end in `GetValue`, which stores whatever
 * the live sources gave, so that the next launch can begin with it.
 */
#include "studio/app/remote_game_config.h"

#include <optional>

#include "base/call_stack.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/remote_config_service.h"
#include "platform/services.h"
#include "studio/util/stored_value.h"

using namespace hx;

namespace TarsenSDK::RemoteConfig {
namespace {

/// An override counts if it has exactly the type asked for, or is a text that reads as one. So a
/// whole number is refused for a float.
template <RemoteValue T>
std::optional<T> TryParseOverride(const Json& value) {
  if constexpr (std::same_as<T, bool>) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsText()) return ParseBool(value.AsText());
  } else if constexpr (std::same_as<T, int32_t>) {
    if (value.GetKind() == Json::Kind::Int32) return static_cast<int32_t>(value.AsInteger());
    if (value.IsText()) return ParseInt(value.AsText());
  } else if constexpr (std::same_as<T, float>) {
    // The number 5 is an Int32 and falls through to the end, while the text "5" goes through
    // `ParseFloat`.
    if (value.GetKind() == Json::Kind::Float) return static_cast<float>(value.AsDouble());
    if (value.IsText()) return ParseFloat(value.AsText());
  } else {
    if (value.IsText()) return value.AsText();
  }
  // Also reached for a value of the wrong type; `GetValue` then asks the remote service as if
  // there were no override.
  return std::nullopt;
}

/// Nothing for a word that the service reads as neither true nor false.
std::optional<bool> TryReadBool(const platform::RemoteConfigService& service,
                                std::string_view key) {
  try {
    return service.GetBool(key);
  } catch (const std::exception&) {
    // Having no value lets `GetValue` go on to the stored one. Numbers differ: their 0 for
    // unreadable text counts as found, and is returned and stored.
    return std::nullopt;
  }
}

/// A number that does not parse is 0.
template <RemoteValue T>
std::optional<T> ReadRemoteValue(std::string_view key) {
  const auto* service = platform::Find<platform::RemoteConfigService>();
  if (!service || !service->HasKey(key)) return std::nullopt;
  if constexpr (std::same_as<T, bool>) {
    return TryReadBool(*service, key);
  } else if constexpr (std::same_as<T, int32_t>) {
    return ParseInt(service->GetText(key)).value_or(0);
  } else if constexpr (std::same_as<T, float>) {
    // Accepts a decimal comma: "1,5" is read as 1.5.
    return ParseFloat(ReplaceAll(service->GetText(key), ",", ".")).value_or(0);
  } else {
    return service->GetText(key);
  }
}

// The variable's present value serves as the default, so a key found nowhere leaves it as it was.
// During `Init` that is the value which loading gave it.
template <RemoteValue T>
void ReadInto(const RemoteGameConfig& config, const std::vector<RemoteVariableDesc<T>>& bindings) {
  for (const auto& [name, variable] : bindings) {
    variable->SetValue(config.GetValue<T>(name, variable->Value()));
  }
}

}  // namespace

// Before `Init` only the stored value and the default are considered. The default is never written
// by this method, so a changed default takes effect as long as nothing is stored for the key.
template <RemoteValue T>
T RemoteGameConfig::GetValue(const std::string& key, T defaultValue) const {
  const std::string storedKey = "Gamec_" + key;
  std::optional<T> value;
  if (IsInitialized()) {
    if (const Json* overridden = overridedValues->Find(key))
      value = TryParseOverride<T>(*overridden);
    if (!value) value = ReadRemoteValue<T>(key);
  }
  if (!value) return Utils::ReadStored(storedKey, defaultValue);
  Utils::WriteStored(storedKey, *value);
  return *value;
}

// The template's body is in this source file, so other files can link only to the instances named
// here. They are the four types that `RemoteValue` admits.
template bool RemoteGameConfig::GetValue(const std::string&, bool) const;
template int32_t RemoteGameConfig::GetValue(const std::string&, int32_t) const;
template float RemoteGameConfig::GetValue(const std::string&, float) const;
template std::string RemoteGameConfig::GetValue(const std::string&, std::string) const;

// The pointer is cleared first, because `GetValue` would consult the live sources while it is set.
void RemoteGameConfig::OnLoad() {
  overridedValues = nullptr;
  ReadValues("OnRemoteConfigReady");
}

// The pointer has to be set before the values are read, and the listeners come last so that they
// find the variables updated. They are told even if reading failed. Loading or unloading the asset
// clears the pointer, after which `Init` counts again.
void RemoteGameConfig::Init(const JsonObject& overrides) {
  if (IsInitialized()) return;
  overridedValues = &overrides;
  ReadValues("Init");
  _changed.Raise();
}

// The action stays registered after it has run at once, so it runs again if the asset is reloaded
// and initialized anew.
void RemoteGameConfig::AddListener(Action action) {
  _changed.Add(action);
  if (IsInitialized()) action();
}

// One `try` spans all four lists. If a string variable throws, the floats keep their new values,
// while the rest of the strings, the integers and the booleans are not reached.
void RemoteGameConfig::ReadValues(std::string_view step) {
  try {
    ReadInto(*this, floatVariables);
    ReadInto(*this, stringVariables);
    ReadInto(*this, intVariables);
    ReadInto(*this, booleanVariables);
  } catch (const std::exception& failure) {
    Log::Error("[RemoteGameConfig] [{}] {}\n {}", step, failure.what(), CurrentCallStack());
  }
}

}  // namespace TarsenSDK::RemoteConfig
