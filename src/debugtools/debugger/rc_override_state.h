#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/json.h"
#include "sdk/config/remote_config_base.h"

namespace BriskoSDK::Debugger {

/// A second model of a tester's overrides: per remote key and per JSON property, written through
/// the override store as whole JSON objects.
class RcOverrideState {
 public:
  enum class ValueType { STRING = 0, NUMBER = 1, BOOLEAN = 2, JSON = 3 };
  struct Value {
    ValueType type = ValueType::STRING;
    std::string text;
  };

  std::vector<std::string> Keys;
  std::map<std::string, Value> ValuesByKey;
  std::map<std::string, hx::Json> JsonObjects;
  std::map<std::string, bool> OverrideToggles;
  std::map<std::string, std::string> OverrideValues;
  /// By "key.property".
  std::map<std::string, bool> JsonPropertyToggles;
  std::map<std::string, std::string> JsonPropertyValues;

  void BuildIndex(const RemoteConfigBase& remoteConfig);
  void BuildIndexFromKeys(const std::vector<std::string>& keys,
                          const RemoteConfigBase& remoteConfig);
  /// Drops empty keys and repeats, and sorts.
  void BuildIndexFromSdkKeys(std::vector<std::string> keys, const RemoteConfigBase& remoteConfig);
  void LoadFromManager();
  void ApplyJsonOverride(const std::string& key);
  void ApplyAllOverrides() { SyncOverrides(false); }
  void SaveAllOverrides();
  void ClearAll();

  static ValueType GuessValueType(const std::string& text);
  static std::string NormalizeValue(ValueType type, const std::string& text);
  /// True for "true", "yes", "on" in any case and "1".
  static bool ParseBool(const std::string& text);
  static hx::Json ConvertToJToken(const std::string& text, const hx::Json* defaultValue);
  static std::optional<hx::Json> TryParseJson(const std::string& text);

 private:
  void SyncOverrides(bool clearUntoggled);
  void LoadProperties(const std::string& key, const hx::Json* overrideObject);
};

}  // namespace BriskoSDK::Debugger
