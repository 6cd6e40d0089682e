#pragma once

#include <string>

#include "base/date_time.h"

namespace BriskoSDK {

/// One stored integer, read once and written at every change.
class CounterSaveable {
 public:
  explicit CounterSaveable(std::string key);

  int Value() const { return _counter; }
  void SetValue(int value);
  void Add(int amount);

 private:
  std::string _key;
  int _counter;
};

/// Counts one kind of ad event: in this run, in all, today, and since the last longer absence.
class AdsCounter {
 public:
  explicit AdsCounter(const std::string& key);

  int ValueSession() const { return _valueSession; }
  hx::DateTime LastEventTimeInSessionUTC() const { return _lastEventTime; }

  void Add();
  /// Starts the daily count again on a new day, and the short one after three minutes away.
  void CheckResets();

 private:
  int _valueSession = 0;
  hx::DateTime _lastEventTime = hx::DateTime::FromUnixSeconds(0);
  CounterSaveable valueTotal;
  CounterSaveable valueDaily;
  CounterSaveable valueShortTime;
  std::string keyDaylyCounterLastResetDay;
};

}  // namespace BriskoSDK
