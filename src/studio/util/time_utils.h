#pragma once

#include <string>

#include "sdk/util/time_utils.h"

/// Stopwatch and durations: the same as the rewards kit's.
namespace TarsenSDK::Time {

using ElapsedTimer = BriskoSDK::ElapsedTimeTracker;
namespace DurationComparer = BriskoSDK::DurationComparer;
namespace TimeUtils = BriskoSDK::TimeUtils;

}  // namespace TarsenSDK::Time

namespace TarsenSDK::Utils::TimeUtils {

/// "25:01:01": the hours go past 24.
std::string FormatHHMMSS(hx::TimeSpan span);
std::string FormatHHMMSS(int seconds);
/// "01:01" under an hour, else as `FormatHHMMSS`.
std::string FormatCompact(int seconds);

}  // namespace TarsenSDK::Utils::TimeUtils
