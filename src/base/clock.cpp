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
};

constinit std::mutex gLock;
constinit Setting gSetting;

DateTime SystemNow() {
  const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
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
  const std::time_t seconds = (utc.ticks - kUnixEpochTicks) / kTicksPerSecond;
  std::tm local{};
  return {localtime_r(&seconds, &local) ? local.tm_gmtoff * kTicksPerSecond : 0};
}

void Freeze(DateTime utc) {
  const std::lock_guard lock(gLock);
  gSetting.frozenAt = DateTime{utc.ticks, DateTime::Zone::Utc};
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

}  // namespace hx::WallClock
