#pragma once

#include <cstdint>

#include "base/clock.h"
#include "base/ordered_map.h"

namespace BriskoApi::ScoreSenderUtils {

/// The present time as a score's timestamp: whole seconds since 1970.
inline int64_t DatetimeToTimestamp() { return hx::WallClock::UtcNow().ToUnixSeconds(); }

/// The instant that such a timestamp stands for.
inline hx::DateTime TimestampToDatetime(int64_t timestamp) {
  return hx::DateTime::FromUnixSeconds(timestamp);
}

/// Writes `entries` into `map`. A key that is there already keeps its place and takes the new
/// value.
template <class Value, class Other>
void Add(hx::OrderedMap<Value>& map, const hx::OrderedMap<Other>& entries) {
  for (const auto& [key, value] : entries) map.Set(key, value);
}

}  // namespace BriskoApi::ScoreSenderUtils
