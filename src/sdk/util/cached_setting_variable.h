#pragma once

#include <cstdint>
#include <string>

namespace BriskoSDK {

/// One stored setting, read once when the variable is made and flushed on every change.
/// `T` is bool, `int32_t`, float or `std::string`.
template <class T>
class CachedSettingVariableBase {
 public:
  explicit CachedSettingVariableBase(std::string key, T defaultValue = T());

  const T& Value() const { return _cachedValue; }
  /// Does nothing when the value is the same.
  void Set(T value);
  /// Back to the default, with the key deleted.
  void Reset();

 protected:
  /// Keeps and stores the value, changed or not.
  void Persist(T value);

 private:
  std::string _key;
  T _defaultValue;
  T _cachedValue;
};

using CachedSettingVariableBool = CachedSettingVariableBase<bool>;
using CachedSettingVariableFloat = CachedSettingVariableBase<float>;
using CachedSettingVariableString = CachedSettingVariableBase<std::string>;

/// A stored counter. Each step returns the new value, always writes, and wraps at the limits.
class CachedSettingVariableInt : public CachedSettingVariableBase<int32_t> {
 public:
  using CachedSettingVariableBase::CachedSettingVariableBase;

  int32_t Inc() { return Add(1); }
  int32_t Dec() { return Add(-1); }
  int32_t Add(int32_t amount);
};

}  // namespace BriskoSDK
