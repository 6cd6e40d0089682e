/*
 * Does the arithmetic of spans and clock readings on 64-bit tick counts, turning to `std::chrono`
 * only for the calendar. Sums go through `SaturatingAdd`, and those that give a `DateTime` are
 * then clamped to its range. Conversions between zones ask `WallClock` for the offset at an
 * instant, and the Unix conversions rely on them for local readings.
 */
#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/clock.h"
#include "base/numbers.h"

namespace hx {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kTicksPerMillisecond = kTicksPerSecond / 1000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
constexpr int64_t kUnixEpochDay = kUnixEpochTicks / kTicksPerDay;
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

// Rounds to the nearest tick first, because a product that falls a hair under a whole number would
// otherwise lose one. 1.5 ms gives 15,000 ticks.
TimeSpan SpanOf(double count, int64_t unit) {
  return {TruncateToInt64(std::round(count * static_cast<double>(unit)))};
}

double InUnits(int64_t ticks, int64_t unit) {
  return static_cast<double>(ticks) / static_cast<double>(unit);
}

DateTime AfterUnixEpoch(int64_t count, int64_t unit) {
  // Clamping the count first keeps `held * unit` within 64 bits. It changes no result, as a count
  // beyond these limits leaves years 1 to 9999 anyway and the addition holds it at the end.
  const int64_t held = std::clamp(count, -kMaxTicks / unit, kMaxTicks / unit);
  return DateTime{kUnixEpochTicks, DateTime::Zone::Utc} + TimeSpan{held * unit};
}

/// Only a local reading needs converting; an unstated one counts as UTC.
int64_t SinceUnixEpoch(DateTime time, int64_t unit) {
  if (time.zone == DateTime::Zone::Local) time = time.ToUtc();
  // Each side is divided before subtracting, so that times before 1970 round down: half a second
  // before it gives -1, where dividing the difference would give 0.
  return time.ticks / unit - kUnixEpochTicks / unit;
}

// Ticks count from year 1 and chrono's days from 1970, so the 719,162 days between them are taken
// off.
chrono::year_month_day CalendarDay(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / kTicksPerDay - kUnixEpochDay));
}

bool IsWithin(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return SpanOf(milliseconds, kTicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double seconds) { return SpanOf(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return SpanOf(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return SpanOf(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return SpanOf(days, kTicksPerDay); }

double TimeSpan::TotalMilliseconds() const { return InUnits(ticks, kTicksPerMillisecond); }
double TimeSpan::TotalSeconds() const { return InUnits(ticks, kTicksPerSecond); }
double TimeSpan::TotalMinutes() const { return InUnits(ticks, kTicksPerMinute); }
double TimeSpan::TotalHours() const { return InUnits(ticks, kTicksPerHour); }
double TimeSpan::TotalDays() const { return InUnits(ticks, kTicksPerDay); }

int TimeSpan::Days() const { return static_cast<int>(ticks / kTicksPerDay); }
// Division and remainder truncate towards zero, so -90 minutes reads as -1 hour and -30 minutes.
int TimeSpan::Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

TimeSpan TimeSpan::operator+(TimeSpan other) const { return {SaturatingAdd(ticks, other.ticks)}; }

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  // `INT64_MIN` has no positive counterpart, so the largest value is added in its place.
  return *this + TimeSpan{other.ticks == INT64_MIN ? INT64_MAX : -other.ticks};
}

DateTime DateTime::Max() { return {kMaxTicks}; }

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second, Zone zone) {
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // The raw numbers are tested as well as the date, because chrono's types are narrower than `int`
  // and could turn a large number into a valid one. `date.ok()` catches days such as 30 February.
  if (!IsWithin(year, 1, 9999) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31) || !date.ok() ||
      !IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59)) {
    return std::nullopt;
  }
  const int64_t days = chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDay;
  return DateTime{days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                      second * kTicksPerSecond,
                  zone};
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return AfterUnixEpoch(seconds, kTicksPerSecond);
}
DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  return AfterUnixEpoch(milliseconds, kTicksPerMillisecond);
}

DateTime DateTime::ToUtc() const {
  if (zone == Zone::Utc) return *this;
  // The offset belongs to the instant, which is what is being sought: estimate it first.
  const DateTime reading{ticks, Zone::Utc};
  // Suppose the offset goes from +1 to +2 at 01:00 UTC. A reading of 01:30 first finds +2, which
  // points to 23:30 UTC the day before. The offset there is +1, so the answer is 00:30 UTC.
  return reading - WallClock::LocalOffset(reading - WallClock::LocalOffset(reading));
}

DateTime DateTime::ToLocal() const {
  if (zone == Zone::Local) return *this;
  return DateTime{ticks, Zone::Local} + WallClock::LocalOffset({ticks, Zone::Utc});
}

int64_t DateTime::ToUnixSeconds() const { return SinceUnixEpoch(*this, kTicksPerSecond); }
int64_t DateTime::ToUnixMilliseconds() const { return SinceUnixEpoch(*this, kTicksPerMillisecond); }

int DateTime::Year() const { return int{CalendarDay(ticks).year()}; }
int DateTime::Month() const { return static_cast<int>(unsigned{CalendarDay(ticks).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{CalendarDay(ticks).day()}); }
// Counts whole days since 1 January and adds one, so 1 February is day 32 at any hour.
int DateTime::DayOfYear() const { return (*this - FromParts(Year(), 1, 1).value()).Days() + 1; }
int DateTime::Hour() const { return TimeSpan{ticks}.Hours(); }
int DateTime::Minute() const { return TimeSpan{ticks}.Minutes(); }
int DateTime::Second() const { return TimeSpan{ticks}.Seconds(); }
DateTime DateTime::Date() const { return {ticks - ticks % kTicksPerDay, zone}; }

DateTime DateTime::operator+(TimeSpan span) const {
  // The sum saturates before it is clamped, so a huge span ends at the first or last tick. The
  // zone is kept.
  return {std::clamp<int64_t>(SaturatingAdd(ticks, span.ticks), 0, kMaxTicks), zone};
}

DateTime DateTime::operator-(TimeSpan span) const { return *this + (TimeSpan{} - span); }
TimeSpan DateTime::operator-(DateTime other) const {
  return TimeSpan{ticks} - TimeSpan{other.ticks};
}

}  // namespace hx
