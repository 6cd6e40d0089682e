#pragma once

#include <optional>

#include "base/date_time.h"

/// The calendar clock, readable from any thread. It follows the system's until it is frozen;
/// after that it moves only through `Advance`, which is how headless runs stay repeatable.
namespace hx::WallClock {

DateTime UtcNow();
DateTime LocalNow();

/// How far local time is ahead of UTC at the instant `utc`.
TimeSpan LocalOffset(DateTime utc);

void Freeze(DateTime utc);
/// Moves the clock, frozen or not, forwards or back.
void Advance(TimeSpan span);
/// Nothing means the system's zone.
void SetLocalOffset(std::optional<TimeSpan> offset);
/// Back to the system's time and zone.
void Reset();

}  // namespace hx::WallClock
