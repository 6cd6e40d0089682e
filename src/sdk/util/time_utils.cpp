#include "sdk/util/time_utils.h"

#include <cstdio>
#include <stdexcept>

#include "base/text.h"

using namespace hx;

namespace BriskoSDK::TimeUtils {
namespace {

/// What to compare with a timestamp that has no zone: one with an offset counts as local time.
DateTime ClockReading(std::string_view timestamp, DateTime parsed) {
  const bool hasOffset = parsed.zone == DateTime::Zone::Utc && !Trim(timestamp).ends_with('Z');
  return hasOffset ? parsed.ToLocal() : parsed;
}

std::optional<TimeSpan> Between(std::string_view fromTimestamp, std::string_view toTimestamp) {
  const std::optional<DateTime> from = DateTime::Parse(fromTimestamp);
  const std::optional<DateTime> to = DateTime::Parse(toTimestamp);
  if (!from || !to) return std::nullopt;
  // Parsing gives a timestamp with a zone as UTC, so two of them subtract as instants.
  if (from->zone == to->zone) return *to - *from;
  return ClockReading(toTimestamp, *to) - ClockReading(fromTimestamp, *from);
}

}  // namespace

TimeSpan GetDuration(std::string_view fromTimestamp, std::string_view toTimestamp) {
  if (const std::optional<TimeSpan> duration = Between(fromTimestamp, toTimestamp))
    return *duration;
  throw std::invalid_argument("a timestamp is not a valid date and time");
}

std::optional<TimeSpan> GetDurationSafe(std::string_view fromTimestamp,
                                        std::string_view toTimestamp) {
  if (fromTimestamp.empty() || toTimestamp.empty()) {
    std::puts("Error: One or both timestamps are null or empty.");
    return std::nullopt;
  }
  const std::optional<TimeSpan> duration = Between(fromTimestamp, toTimestamp);
  return duration && duration->ticks >= 0 ? duration : std::nullopt;
}

}  // namespace BriskoSDK::TimeUtils
