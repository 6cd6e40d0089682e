/*
 * Overloads that pick the storage call from the type of the fallback or value, so a key must be
 * read with the type it was written with. A text fallback has to be a std::string, since a bare
 * literal converts to bool first.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/stored.h"

// The stored settings by the type of the value, for templates. Nothing here flushes.

namespace TarsenSDK::Utils {

inline bool ReadStored(const std::string& key, bool fallback) {
  // Booleans are kept as 1 or 0; a stored 2 also reads as true, -1 as false.
  return hx::Stored::GetInt(key, fallback ? 1 : 0) > 0;
}
inline int32_t ReadStored(const std::string& key, int32_t fallback) {
  return hx::Stored::GetInt(key, fallback);
}
inline float ReadStored(const std::string& key, float fallback) {
  return hx::Stored::GetFloat(key, fallback);
}
inline std::string ReadStored(const std::string& key, const std::string& fallback) {
  return hx::Stored::GetString(key, fallback);
}

inline void WriteStored(const std::string& key, bool value) {
  hx::Stored::SetInt(key, value ? 1 : 0);
}
inline void WriteStored(const std::string& key, int32_t value) { hx::Stored::SetInt(key, value); }
inline void WriteStored(const std::string& key, float value) { hx::Stored::SetFloat(key, value); }
inline void WriteStored(const std::string& key, const std::string& value) {
  hx::Stored::SetString(key, value);
}

}  // namespace TarsenSDK::Utils
