/*
 * Turns durations into clock text, with both second-based forms going through TimeSpan.
 */
#include "studio/util/time_utils.h"

#include <fmt/core.h>

#include "base/numbers.h"

namespace TarsenSDK::Utils::TimeUtils {

using hx::TimeSpan;

std::string FormatHHMMSS(TimeSpan span) {
  // Total hours keep whole days in the figure, while minutes and seconds are remainders: 90061
  // seconds give "25:01:01".
  return fmt::format("{:02}:{:02}:{:02}", hx::TruncateToInt(span.TotalHours()), span.Minutes(),
                     span.Seconds());
}

std::string FormatHHMMSS(int seconds) { return FormatHHMMSS(TimeSpan::FromSeconds(seconds)); }

std::string FormatCompact(int seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(seconds);
  // 3599 gives "59:59", 3600 gives "01:00:00".
  if (span.TotalHours() >= 1) return FormatHHMMSS(span);
  return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

}  // namespace TarsenSDK::Utils::TimeUtils
