/*
 * Keeps the coin boost: its remaining seconds, its flag, its stored copy and the routine that
 * counts it down. `Initialize` must come first, as it supplies the services and restores what was
 * stored. Starting and stopping change the fields first, then store them and raise the events, so
 * listeners read the new values. The countdown ends by calling `StopBoost` itself.
 */
#include "meta/booster/coin_booster.h"

#include <algorithm>

#include "backend/api_service.h"
#include "backend/event_tracker.h"
#include "base/numbers.h"
#include "engine/storage/stored.h"
#include "meta/meta_service.h"

using namespace hx;

namespace BriskoSDK {
namespace {

Ref<BriskoApi::EventTracker> TrackerOf(Ref<APIService> service) {
  return service ? service->EventTracker() : nullptr;
}

}  // namespace

void CoinBooster::Initialize(Ref<MetaService> metaService, Ref<APIService> apiService) {
  _metaService = metaService;
  _apiService = apiService;
  RestoreBoostState();
  // `_boostState` starts as Inactive, so a restored boost raises one change here.
  UpdateBoostState();
  StartBoostTimer();
}

void CoinBooster::StartBoost() {
  if (!_metaService) return;
  // With 100 s left and a period of 30 minutes, 1900 s remain.
  _remainingBoostTime += _metaService->Settings().CoinBoosterDurationMinutes * 60;
  _isBoostActive = true;
  StartBoostTimer();
  if (const auto tracker = TrackerOf(_apiService)) tracker->CoinsBoosterStart(_remainingBoostTime);
  UpdateBoostState();
  SaveBoostState();
  NotifyBoostStateChanged();
}

void CoinBooster::StopBoost() {
  // A second stop raises no event and sends no report.
  if (!_isBoostActive) return;
  _isBoostActive = false;
  _remainingBoostTime = 0;
  _boostTimer.Stop();
  UpdateBoostState();
  SaveBoostState();
  NotifyBoostStateChanged();
  if (const auto tracker = TrackerOf(_apiService)) tracker->CoinsBoosterEnd();
}

void CoinBooster::Cleanup() {
  SaveBoostState();
  _boostTimer.Stop();
}

float CoinBooster::GetCoinMultiplier() const {
  return _isBoostActive && _metaService ? _metaService->Settings().CoinBoosterMultiplier : 1;
}

int32_t CoinBooster::CalculateBoostedCoins(int32_t baseCoins) const {
  // With a multiplier of 1.5, 3 coins give 4.5 and so 4, while 5 give 7.5 and so 8.
  return RoundToInt(GetCoinMultiplier() * static_cast<float>(baseCoins));
}

// A boost that ended while the app was closed is dropped without a report.
void CoinBooster::RestoreBoostState() {
  if (Stored::GetInt(BOOST_ACTIVE_KEY) != 1) return;
  const std::optional<DateTime> end = DateTime::Parse(Stored::GetString(BOOST_END_TIME_KEY));
  const DateTime now = WallClock::LocalNow();
  // An end that can't be parsed counts as a boost that is over.
  _isBoostActive = end && now < *end;
  if (_isBoostActive) {
    _remainingBoostTime = static_cast<float>((*end - now).TotalSeconds());
    if (Stored::Has(BOOST_LENGTH_KEY)) {
      // With 300 s stored and the clock set back by an hour, the end seems 3900 s away; the
      // smaller value, 300, wins.
      _remainingBoostTime = std::min(_remainingBoostTime, Stored::GetFloat(BOOST_LENGTH_KEY));
    }
  } else {
    Stored::Delete(BOOST_ACTIVE_KEY);
    Stored::Delete(BOOST_END_TIME_KEY);
    Stored::Delete(BOOST_LENGTH_KEY);
  }
}

void CoinBooster::SaveBoostState() const {
  Stored::SetInt(BOOST_ACTIVE_KEY, _isBoostActive);
  if (_isBoostActive) {
    // The end is stored as a point in time, so the boost also runs down while the app is closed.
    const DateTime end = WallClock::LocalNow() + TimeSpan::FromSeconds(_remainingBoostTime);
    Stored::SetString(BOOST_END_TIME_KEY, end.Format());
    Stored::SetFloat(BOOST_LENGTH_KEY, _remainingBoostTime);
  } else {
    Stored::Delete(BOOST_END_TIME_KEY);
    Stored::Delete(BOOST_LENGTH_KEY);
  }
  Stored::Flush();
}

void CoinBooster::UpdateBoostState() {
  const BoostState state = _isBoostActive ? BoostState::Active : BoostState::Inactive;
  // Raises the event just when the state differs from the last one, so adding to a running boost
  // is silent here.
  if (std::exchange(_boostState, state) != state) NotifyBoostStateChanged();
}

void CoinBooster::StartBoostTimer() {
  // Two routines at once would take two seconds off for each one that passes.
  _boostTimer.Stop();
  if (_isBoostActive) _boostTimer = StartTask(this, BoostTimerRoutine());
}

Routine CoinBooster::BoostTimerRoutine() {
  // The first tick comes after a full second, and the last may go below zero: 0.4 s left becomes
  // -0.6, is reported so, and then the boost stops.
  do {
    co_await Seconds{1};
    _remainingBoostTime -= 1;
    NotifyBoostTimeUpdate();
  } while (_remainingBoostTime > 0);
  StopBoost();
}

}  // namespace BriskoSDK
