/*
 * Supplies the time from the system clock or from overrides kept in one setting behind a mutex.
 * UtcNow adds the shift to the frozen instant or to the running clock, so Advance works with both.
 * LocalOffset takes the explicit offset first, then the one from StartAt, then the platform's.
 */
#include "base/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace hx::WallClock {
namespace {

struct Setting {
  std::optional<DateTime> frozenAt;
  TimeSpan shift;
  std::optional<TimeSpan> localOffset;
  std::optional<TimeSpan> systemOffset;
};

constinit std::mutex gLock;
constinit Setting gSetting;

DateTime SystemNow() {
  const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // A tick is 100 nanoseconds.
  return {kUnixEpochTicks + sinceEpoch.count() / 100, DateTime::Zone::Utc};
}

}  // namespace

DateTime UtcNow() {
  const std::lock_guard lock(gLock);
  return (gSetting.frozenAt ? *gSetting.frozenAt : SystemNow()) + gSetting.shift;
}

DateTime LocalNow() { return UtcNow().ToLocal(); }

TimeSpan LocalOffset(DateTime utc) {
  const std::lock_guard lock(gLock);
  if (gSetting.localOffset) return *gSetting.localOffset;
  if (gSetting.systemOffset) return *gSetting.systemOffset;
  const std::time_t seconds = (utc.ticks - kUnixEpochTicks) / kTicksPerSecond;
  std::tm local{};
  // The platform's offset is the one in force at the given instant, so it can change with daylight
  // saving. A failed conversion gives zero.
  return {localtime_r(&seconds, &local) ? local.tm_gmtoff * kTicksPerSecond : 0};
}

void Freeze(DateTime utc) {
  const std::lock_guard lock(gLock);
  gSetting.frozenAt = DateTime{utc.ticks, DateTime::Zone::Utc};
  // Drops earlier advances, so the clock stands exactly at the given instant.
  gSetting.shift = {};
}

void Advance(TimeSpan span) {
  const std::lock_guard lock(gLock);
  gSetting.shift = gSetting.shift + span;
}

void SetLocalOffset(std::optional<TimeSpan> offset) {
  const std::lock_guard lock(gLock);
  gSetting.localOffset = offset;
}

void Reset() {
  const std::lock_guard lock(gLock);
  gSetting = {};
}

std::optional<Start> Start::Parse(std::string_view text) {
  const std::optional<DateTime> utc = DateTime::Parse(text);
  if (!utc || utc->zone != DateTime::Zone::Utc) return std::nullopt;
  // The offset is what turned the time as stated, before its zone, into UTC. The date's own
  // hyphens come before the hour.
  const size_t zone = text.ends_with('Z') ? text.size() - 1 : text.find_last_of("+-");
  // Without a zone the last hyphen found belongs to the date and lies before the first colon.
  if (zone == std::string_view::npos || zone < text.find(':')) return std::nullopt;
  const std::optional<DateTime> stated = DateTime::Parse(text.substr(0, zone));
  if (!stated) return std::nullopt;
  // A stated 12:00 with +02:00 is 10:00 in UTC, and the difference gives back two hours.
  return Start{*utc, TimeSpan{stated->ticks - utc->ticks}};
}

void StartAt(const Start& start) {
  // Freeze takes the same non-recursive lock, so it must finish before the guard below.
  Freeze(start.utc);
  const std::lock_guard lock(gLock);
  gSetting.systemOffset = start.utcOffset;
}

}  // namespace hx::WallClock
