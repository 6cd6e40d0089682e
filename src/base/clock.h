#pragma once

#include <optional>
#include <string_view>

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

/// A moment and a zone that stand in for the system's, so that a run does not depend on when or
/// where it is made.
struct Start {
  DateTime utc;
  TimeSpan utcOffset;

  /// Reads an ISO 8601 time with its offset, as "2026-06-10T10:00:00+09:00" or "...Z".
  static std::optional<Start> Parse(std::string_view text);
};

/// Freezes the clock at `start`, and makes its offset the system's zone until `Reset`. An offset
/// set with `SetLocalOffset` still comes first.
void StartAt(const Start& start);

}  // namespace hx::WallClock
