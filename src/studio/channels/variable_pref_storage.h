#pragma once

#include <string>

#include "studio/channels/variable.h"
#include "studio/util/stored_value.h"
#include "studio/util/wiring.h"

namespace TarsenSDK {

/// Keeps a variable across launches: loads it from the stored settings, then writes each change.
template <class T>
class VariablePrefStorage : public hx::Component {
 public:
  /// Loads, with `defaultValue` for a missing entry. Only the first call counts.
  void InitializeWithDefaultValue(const T& defaultValue) {
    if (initialized || !Utils::IsWired(*this, _variable, "_variable")) return;
    initialized = true;
    _variable->SetValue(Utils::ReadStored(_key, defaultValue));
    _variable->AddListener({this, &VariablePrefStorage::OnChanged});
  }
  void Init(const T& defaultValue) { InitializeWithDefaultValue(defaultValue); }

  void OnChanged(T value) { Utils::WriteStored(_key, value); }

  void OnCreate() override {
    if (initializeOnAwake) InitializeWithDefaultValue(_variable ? _variable->DefaultValue() : T{});
  }
  void OnDestroy() override {
    if (!std::exchange(initialized, false) || !_variable) return;
    _variable->RemoveListener({this, &VariablePrefStorage::OnChanged});
  }

  std::string _key;
  hx::Ref<BaseVariable<T>> _variable;
  /// When cleared, nothing happens until `Init`.
  bool initializeOnAwake = true;

 private:
  bool initialized = false;
};

using BoolVariablePrefStorage = VariablePrefStorage<bool>;
using IntVariablePrefStorage = VariablePrefStorage<int32_t>;
using StringVariablePrefStorage = VariablePrefStorage<std::string>;

}  // namespace TarsenSDK
