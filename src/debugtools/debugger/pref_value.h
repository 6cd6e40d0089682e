/*
 * Keeps a typed setting in memory over hx::Stored. The first Value call, or the conversion
 * operator that goes through it, loads the stored value, and later reads don't touch the store.
 * SetValue updates the copy and writes through at once. Each object has its own copy, so a change
 * made to the key elsewhere goes unseen after the first read.
 */
#pragma once

#include <string>
#include <type_traits>

#include "base/log.h"
#include "engine/storage/stored.h"

namespace BriskoSDK::Debugger {

/// One stored setting, read once and then served from memory. Booleans are stored as 1 or 0, and
/// enumerations as their number.
template <class T>
class PrefValue {
 public:
  PrefValue(std::string key, T defaultValue)
      : _key(std::move(key)), _defaultValue(defaultValue), _cachedValue(defaultValue) {}

  const T& Value() {
    if (!_isCached) {
      _cachedValue = Load();
      _isCached = true;
    }
    return _cachedValue;
  }
  // The equality shortcut counts only once a value is cached. Before that, even a value equal to
  // the default is written, so the key then exists in the store.
  void SetValue(const T& value) {
    if (_isCached && value == _cachedValue) return;
    _cachedValue = value;
    _isCached = true;
    Save();
  }
  operator T() { return Value(); }

 private:
  T Load() const {
    // The default is returned without being stored.
    if (!hx::Stored::Has(_key)) return _defaultValue;
    if constexpr (std::is_same_v<T, bool>) {
      return hx::Stored::GetInt(_key) == 1;
    } else if constexpr (std::is_enum_v<T> || std::is_same_v<T, int32_t>) {
      return static_cast<T>(hx::Stored::GetInt(_key));
    } else if constexpr (std::is_same_v<T, float>) {
      return hx::Stored::GetFloat(_key);
    } else {
      return hx::Stored::GetString(_key);
    }
  }
  void Save() const {
    if constexpr (std::is_same_v<T, bool>) {
      hx::Stored::SetInt(_key, _cachedValue ? 1 : 0);
    } else if constexpr (std::is_enum_v<T> || std::is_same_v<T, int32_t>) {
      hx::Stored::SetInt(_key, static_cast<int32_t>(_cachedValue));
    } else if constexpr (std::is_same_v<T, float>) {
      hx::Stored::SetFloat(_key, _cachedValue);
    } else {
      hx::Stored::SetString(_key, _cachedValue);
    }
    // Flushed on each change, so a setting doesn't wait for a later flush.
    hx::Stored::Flush();
  }

  std::string _key;
  T _defaultValue;
  T _cachedValue;
  bool _isCached = false;
};

}  // namespace BriskoSDK::Debugger
