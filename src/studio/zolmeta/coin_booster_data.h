#pragma once

#include <algorithm>

namespace TarsenSDK::Zolmeta {

/// One booster period. Times are seconds on the engine's unscaled clock.
struct CoinBoosterData {
  static constexpr float ExpiringPeriod = 10;

  float _startTime = 0;
  float _duration = 0;
  /// Read by nothing: the backend applies the booster.
  float _value = 1.5f;
  /// Time spent in full-screen ads since the grant, which the period is lengthened by.
  float _compensationOffset = 0;

  float MultiplierValue() const { return _value; }
  float Elapsed(float now) const { return now - _compensationOffset - _startTime; }
  bool IsExpired(float now) const { return _duration <= Elapsed(now); }
  bool IsExpiring(float now) const {
    return Elapsed(now) >= _duration - ExpiringPeriod && !IsExpired(now);
  }
  float TimeToExpire(float now) const { return std::max(0.0f, _duration - Elapsed(now)); }
  void Compensate(float seconds) { _compensationOffset += seconds; }
};

}  // namespace TarsenSDK::Zolmeta
