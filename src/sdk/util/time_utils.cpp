#include "sdk/util/time_utils.h"

#include <cstdio>
#include <stdexcept>

using namespace hx;

namespace BriskoSDK::TimeUtils {
namespace {

// Parsing gives a timestamp with a zone as UTC, so two of them subtract as instants.
std::optional<TimeSpan> Between(std::string_view fromTimestamp, std::string_view toTimestamp) {
  const std::optional<DateTime> from = DateTime::Parse(fromTimestamp);
  const std::optional<DateTime> to = DateTime::Parse(toTimestamp);
  if (!from || !to) return std::nullopt;
  return *to - *from;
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
