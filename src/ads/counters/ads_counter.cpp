/*
 * Keeps ad event counts in memory and in storage, and clears the daily and short-term ones when
 * their period is over. Resets happen in CheckResets, at construction or when called, and not in
 * Add.
 */
#include "ads/counters/ads_counter.h"

#include "ads/counters/ads_utils.h"
#include "base/clock.h"
#include "base/numbers.h"
#include "engine/storage/stored.h"

namespace BriskoSDK {

using namespace hx;

namespace {
constexpr int kResetOnMinutesBetweenSessions = 3;
}

CounterSaveable::CounterSaveable(std::string key)
    : _key(std::move(key)), _counter(Stored::GetInt(_key)) {}

void CounterSaveable::SetValue(int value) {
  _counter = value;
  Stored::SetInt(_key, value);
}

void CounterSaveable::Add(int amount) { SetValue(WrappingAdd(_counter, amount)); }

AdsCounter::AdsCounter(const std::string& key)
    : valueTotal(key),
      valueDaily(key + "_d"),
      valueShortTime(key + "_st"),
      keyDaylyCounterLastResetDay(key + "d_id") {
  CheckResets();
}

void AdsCounter::Add() {
  ++_valueSession;
  valueTotal.Add(1);
  valueDaily.Add(1);
  valueShortTime.Add(1);
  _lastEventTime = WallClock::UtcNow();
}

void AdsCounter::CheckResets() {
  const int today = WallClock::LocalNow().DayOfYear();
  // Without a stored day, today is the default, so nothing is reset.
  if (Stored::GetInt(keyDaylyCounterLastResetDay, today) != today) {
    valueDaily.SetValue(0);
    Stored::Flush();
  }
  Stored::SetInt(keyDaylyCounterLastResetDay, today);

  // Minutes are rounded: 170 seconds become 3 and reset the count, 140 become 2 and keep it.
  const int minutesAway = RoundToInt(AdsUtils::SecondsSinceLastSessionEnd() / 60.0);
  if (minutesAway >= kResetOnMinutesBetweenSessions) valueShortTime.SetValue(0);
}

}  // namespace BriskoSDK
