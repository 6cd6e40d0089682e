/*
 * Keeps a setting in memory and copies each change to Stored. The overloads of LoadFromCache and
 * SaveToCache select the storage call for the type; after the constructor's one read, values come
 * from _cachedValue, so a change made to the key elsewhere is not noticed.
 */
#include "sdk/util/cached_setting_variable.h"

#include "base/numbers.h"
#include "engine/storage/stored.h"
#include "sdk/util/same_value.h"

using namespace hx;

namespace BriskoSDK {
namespace {

using Key = const std::string&;

// Bools are stored as 1 or 0, and any positive number reads as true.
bool LoadFromCache(Key key, bool fallback) { return Stored::GetInt(key, fallback ? 1 : 0) > 0; }
int32_t LoadFromCache(Key key, int32_t fallback) { return Stored::GetInt(key, fallback); }
float LoadFromCache(Key key, float fallback) { return Stored::GetFloat(key, fallback); }
std::string LoadFromCache(Key key, const std::string& fallback) {
  return Stored::GetString(key, fallback);
}

void SaveToCache(Key key, bool value) { Stored::SetInt(key, value ? 1 : 0); }
void SaveToCache(Key key, int32_t value) { Stored::SetInt(key, value); }
void SaveToCache(Key key, float value) { Stored::SetFloat(key, value); }
void SaveToCache(Key key, const std::string& value) { Stored::SetString(key, value); }

}  // namespace

// The load uses _key and _defaultValue, so both must stay declared before _cachedValue.
template <class T>
CachedSettingVariableBase<T>::CachedSettingVariableBase(std::string key, T defaultValue)
    : _key(std::move(key)),
      _defaultValue(std::move(defaultValue)),
      _cachedValue(LoadFromCache(_key, _defaultValue)) {}

template <class T>
void CachedSettingVariableBase<T>::Set(T value) {
  if (!IsSameValue(_cachedValue, value)) Persist(std::move(value));
}

template <class T>
void CachedSettingVariableBase<T>::Persist(T value) {
  _cachedValue = std::move(value);
  SaveToCache(_key, _cachedValue);
  Stored::Flush();
}

template <class T>
void CachedSettingVariableBase<T>::Reset() {
  _cachedValue = _defaultValue;
  // Deleting the key instead of storing the default lets a later run with a different default pick
  // that one up.
  Stored::Delete(_key);
  Stored::Flush();
}

// The template bodies are visible only here, so a further type needs its own line and a pair of
// overloads above.
template class CachedSettingVariableBase<bool>;
template class CachedSettingVariableBase<int32_t>;
template class CachedSettingVariableBase<float>;
template class CachedSettingVariableBase<std::string>;

int32_t CachedSettingVariableInt::Add(int32_t amount) {
  // Adding 1 to 2147483647 gives -2147483648, without the undefined behaviour of a plain signed
  // overflow.
  Persist(WrappingAdd(Value(), amount));
  return Value();
}

}  // namespace BriskoSDK
