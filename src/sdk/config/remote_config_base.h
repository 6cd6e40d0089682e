#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/json.h"
#include "engine/scene/assets.h"
#include "sdk/config/remote_variable.h"
#include "sdk/util/text_map.h"

namespace BriskoSDK {

/// Remote values, the units' JSON settings and the server's game variables, as the rest of the
/// program sees them. This base knows no values and gives neutral answers; see `RemoteConfig`.
class RemoteConfigBase : public hx::Asset {
 public:
  /// A named JSON text for the debugger to lay over the remote values.
  struct Preset {
    std::string name;
    std::string text;
  };

  int32_t cacheExpirationInSeconds = 0;
  std::vector<Preset> _presetFiles;

  /// Whether the start-up fetch has ended, successfully or not.
  bool IsInitialized() const { return _isInitialized; }
  /// Whether it succeeded.
  bool IsFetchCompleted() const { return _fetchCompleted; }

  virtual void Initialize() {}
  virtual void FetchAndActivate() {}

  /// The remote value as a text, bool, `int32_t`, `int64_t`, float or double; the default before
  /// the fetch has ended, for an unknown key, and (with an error line) for an unreadable value.
  template <class T>
  T GetValue(std::string_view key, T defaultValue) const {
    const std::optional<hx::Json> value = ReadValue(key, KindOf<T>());
    return value ? Unwrap<T>(*value) : std::move(defaultValue);
  }
  /// Every remote key with its text.
  virtual TextMap GetAllValues() const { return {}; }
  /// Those whose key begins with "exp_".
  TextMap GetExperimentValues() const;

  // A unit's settings as JSON text: the remote text of its key, or else its default, under the
  // debugger's preset and override layers. Those exist only while the debugger switch is on.

  std::string GetEffectiveConfigJson(std::string_view key, std::string defaultJson) const;
  std::string GetConfigJsonBeforeOverrides(std::string_view key, std::string defaultJson) const;
  std::string GetConfigJsonBeforePresetAndOverride(std::string_view key,
                                                   std::string defaultJson) const;
  std::string GetConfigJsonBeforeLocalLayers(std::string_view key, std::string defaultJson) const;
  std::vector<std::string> GetConfigPatchLayers(std::string_view key, bool includeOverrides) const;
  static std::string ComposeConfigJson(std::string baseJson,
                                       const std::vector<std::string>& patchLayers);
  /// Gives `baseJson` unchanged unless both are JSON objects; a blank base counts as an empty one.
  static std::string MergeJsonPatchIntoBase(const std::string& baseJson,
                                            const std::string& patchJson);
  /// The preset files that hold anything.
  std::vector<Preset> GetPresets() const;

  // Game variables. They match by exact type: bool, `int32_t`, float or `std::string`.

  /// Adds or replaces; variables that are not listed stay.
  virtual void InitGameVariables(const std::vector<RemoteVariable>& /*variables*/) {}
  virtual void RemoveGameVariables(const std::vector<std::string>& /*keys*/) {}
  /// The live map, in the order of first insertion.
  virtual const hx::JsonObject& GetAllGameValues() const;
  bool HasGameValue(std::string_view key) const { return GetAllGameValues().Contains(key); }

  template <class T>
  T GetGameValue(std::string_view key, T defValue) const {
    const hx::Json* value = GetAllGameValues().Find(key);
    return value && value->GetKind() == KindOf<T>() ? Unwrap<T>(*value) : std::move(defValue);
  }
  /// Looks only at the first variable whose key contains `partialKey`.
  template <class T>
  T GetGameValueWithPartialKey(std::string_view partialKey) const {
    for (const auto& [key, value] : GetAllGameValues()) {
      if (key.find(partialKey) != std::string::npos) return GetGameValue<T>(key, T());
    }
    return T();
  }
  template <class T>
  std::vector<std::pair<std::string, T>> GetAllGameValuesWithPartialKey(
      std::string_view partialKey) const {
    std::vector<std::pair<std::string, T>> found;
    for (const auto& [key, value] : GetAllGameValues()) {
      if (key.find(partialKey) == std::string::npos || value.GetKind() != KindOf<T>()) continue;
      found.emplace_back(key, Unwrap<T>(value));
    }
    return found;
  }

 protected:
  /// The remote value read in the form `kind`, or nothing when the default applies.
  virtual std::optional<hx::Json> ReadValue(std::string_view /*key*/,
                                            hx::Json::Kind /*kind*/) const {
    return std::nullopt;
  }

  bool _isFetching = false;
  bool _fetchCompleted = false;
  bool _isInitialized = false;

 private:
  template <class T>
  static constexpr hx::Json::Kind KindOf() {
    using enum hx::Json::Kind;
    if (std::is_same_v<T, bool>) return Bool;
    if (std::is_same_v<T, int32_t>) return Int32;
    if (std::is_same_v<T, int64_t>) return Int64;
    if (std::is_same_v<T, float>) return Float;
    return std::is_same_v<T, double> ? Double : Text;
  }
  template <class T>
  static T Unwrap(const hx::Json& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(value.AsInteger());
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(value.AsDouble());
    } else {
      return value.AsText();
    }
  }
};

}  // namespace BriskoSDK
