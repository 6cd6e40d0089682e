#pragma once

#include <optional>
#include <string_view>

#include "base/clock.h"
#include "base/date_time.h"

namespace BriskoSDK {

/// A stopwatch on the calendar clock, running from its construction.
class ElapsedTimeTracker {
 public:
  void Start() { _startTime = hx::WallClock::UtcNow(); }
  hx::TimeSpan GetElapsedTime() const { return hx::WallClock::UtcNow() - _startTime; }

 private:
  hx::DateTime _startTime = hx::WallClock::UtcNow();
};

namespace DurationComparer {

/// -1 when `a` is shorter, 0 when they are equal, 1 when it is longer.
inline int CompareDurations(hx::TimeSpan a, hx::TimeSpan b) { return (a > b) - (a < b); }

}  // namespace DurationComparer

namespace TimeUtils {

/// The time between two ISO 8601 timestamps. Throws `std::invalid_argument` for an unreadable one.
hx::TimeSpan GetDuration(std::string_view fromTimestamp, std::string_view toTimestamp);
/// Nothing when either is empty or unreadable, or when the first is the later one.
std::optional<hx::TimeSpan> GetDurationSafe(std::string_view fromTimestamp,
                                            std::string_view toTimestamp);

}  // namespace TimeUtils
}  // namespace BriskoSDK
