#pragma once

#include <cstdint>

#include "base/event.h"
#include "engine/scene/routine.h"

namespace BriskoSDK {

class APIService;
class MetaService;

/// A period in which the player's platform coins count more. It ticks in game time and survives a
/// restart. The platform applies the multiplier, having learnt of the period from the event
/// tracker.
class CoinBooster final : public hx::Tracked {
 public:
  enum class BoostState { Active, Inactive };

  static constexpr const char* BOOST_ACTIVE_KEY = "CoinBooster_IsActive";
  /// Local time, as "MM/dd/yyyy HH:mm:ss" in every culture.
  static constexpr const char* BOOST_END_TIME_KEY = "CoinBooster_EndTime";
  /// The seconds that remained when the end was stored: a clock set back after a kill must not
  /// lengthen the boost.
  static constexpr const char* BOOST_LENGTH_KEY = "CoinBooster_Length";

  /// At every tick, with the seconds that remain.
  hx::Event<float> OnBoostTimeUpdate;
  /// Twice for a start or a stop, once when a start adds to a running boost.
  hx::Event<BoostState> OnBoostStateChanged;

  /// Resumes a stored boost that has time left.
  void Initialize(hx::Ref<MetaService> metaService, hx::Ref<APIService> apiService);
  /// Adds one period to whatever remains.
  void StartBoost();
  void StopBoost();
  /// Stores the state and stops ticking.
  void Cleanup();

  bool IsBoostActive() const { return _isBoostActive; }
  float RemainingBoostTime() const { return _remainingBoostTime; }
  BoostState boostState() const { return _boostState; }
  /// 1 while no boost runs.
  float GetCoinMultiplier() const;
  float CoinMultiplier() const { return GetCoinMultiplier(); }
  /// Halves go to the even neighbour.
  int32_t CalculateBoostedCoins(int32_t baseCoins) const;

  void NotifyBoostStateChanged() { OnBoostStateChanged.Raise(_boostState); }
  void NotifyBoostTimeUpdate() { OnBoostTimeUpdate.Raise(_remainingBoostTime); }

 private:
  void RestoreBoostState();
  void SaveBoostState() const;
  void UpdateBoostState();
  void StartBoostTimer();
  hx::Routine BoostTimerRoutine();

  hx::Ref<MetaService> _metaService;
  hx::Ref<APIService> _apiService;
  bool _isBoostActive = false;
  float _remainingBoostTime = 0;
  BoostState _boostState = BoostState::Inactive;
  hx::RoutineHandle _boostTimer;
};

}  // namespace BriskoSDK
