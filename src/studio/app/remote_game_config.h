#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "base/json.h"
#include "studio/channels/variable.h"

namespace TarsenSDK::RemoteConfig {

template <class T>
concept RemoteValue = std::same_as<T, bool> || std::same_as<T, int32_t> || std::same_as<T, float> ||
                      std::same_as<T, std::string>;

/// Binds a remote key to the variable that receives its value.
template <RemoteValue T>
struct RemoteVariableDesc {
  std::string name;
  hx::Ref<BaseVariable<T>> variable;
};

using FloatRemoteVariableDesc = RemoteVariableDesc<float>;
using StringRemoteVariableDesc = RemoteVariableDesc<std::string>;
using IntRemoteVariableDesc = RemoteVariableDesc<int32_t>;
using RemoteBooleanVariableDesc = RemoteVariableDesc<bool>;

/// The game's remote values. Each is the first there is of: the server's override, the remote
/// configuration's value, the value remembered from an earlier launch, and the caller's default.
/// The first two count only after `Init`, and are remembered under "Gamec_" plus the key.
class RemoteGameConfig : public hx::Asset {
 public:
  /// Sets the bound variables and tells the listeners; only the first call counts. `overrides` is
  /// kept by reference, so that what the server adds later is seen by later lookups.
  void Init(const hx::JsonObject& overrides);
  void Init(hx::JsonObject&&) = delete;

  template <RemoteValue T>
  T GetValue(const std::string& key, T defaultValue) const;

  /// Runs `action` on `Init`, or at once when that is past.
  void AddListener(hx::Action action);
  void RemoveListener(const hx::Action& action) { _changed.Remove(action); }

  /// Gives the bound variables their remembered values.
  void OnLoad() override;
  void OnUnload() override { overridedValues = nullptr; }

  std::vector<FloatRemoteVariableDesc> floatVariables;
  std::vector<StringRemoteVariableDesc> stringVariables;
  std::vector<IntRemoteVariableDesc> intVariables;
  std::vector<RemoteBooleanVariableDesc> booleanVariables;

 private:
  bool IsInitialized() const { return overridedValues != nullptr; }
  /// A failure is logged under `step`, and leaves the remaining variables as they are.
  void ReadValues(std::string_view step);

  hx::Event<> _changed;
  const hx::JsonObject* overridedValues = nullptr;
};

}  // namespace TarsenSDK::RemoteConfig
