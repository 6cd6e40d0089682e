/*
 * Draws the booster's state as text, objects and two looping animations. The booster's events and
 * `OnEnable` all lead to `UpdateDisplay`, which reads the state afresh and may run at any time.
 * Since it runs at every tick, the animations are started only when they are not already running.
 */
#include "meta/booster/coin_booster_icon.h"

#include <fmt/core.h>

#include "meta/animate.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kBlinkPause = 0.1f;
constexpr float kArrowPause = 0.2f;

}  // namespace

std::string CoinBoosterIcon::FormatTime(float seconds) {
  if (seconds <= 0) return BOOST_COINS_TEXT;
  const TimeSpan time = TimeSpan::FromSeconds(seconds);
  return fmt::format("{:02}:{:02}:{:02}", time.Hours(), time.Minutes(), time.Seconds());
}

void CoinBoosterIcon::OnStart() {
  // Must precede `UpdateDisplay`: the arrow doesn't move until its resting place is known, and an
  // earlier `OnEnable` may have found it unknown.
  if (_arrow) _arrowOriginalPosition = _arrow->LocalPosition();
  if (!_metaService) _metaService = BriskoMeta::GetServiceStatic<MetaService>();
  if (const Ref<CoinBooster> booster = _metaService ? _metaService->GetCoinBooster() : nullptr) {
    booster->OnBoostStateChanged.Add(this, [this](CoinBooster::BoostState) { UpdateDisplay(); });
    booster->OnBoostTimeUpdate.Add(this, [this](float) { UpdateDisplay(); });
  }
  UpdateDisplay();
}

void CoinBoosterIcon::UpdateDisplay() {
  // Changes missed while the object is inactive are caught up by `OnEnable`.
  if (!Owner().IsActive()) return;
  const Ref<CoinBooster> booster = _metaService ? _metaService->GetCoinBooster() : nullptr;
  const bool isBoosting = booster && booster->IsBoostActive();
  ShowTime(isBoosting ? booster->RemainingBoostTime() : 0);
  isBoosting ? SetActiveState() : SetInactiveState();
}

void CoinBoosterIcon::ShowTime(float remaining) {
  if (!_text) return;
  _text->SetText(FormatTime(remaining));
  // Exactly 5 s left already blinks; 0 shows the invitation, which must not blink.
  if (remaining <= 0 || remaining > BLINK_THRESHOLD) {
    _blink.Stop();
    // The blink may have been stopped half faded.
    SetTextAlpha(1);
  } else if (!_blink.IsRunning()) {
    _blink = StartRoutine(Blink());
  }
}

void CoinBoosterIcon::SetActiveState() {
  if (_activeObject) _activeObject->SetActive(true);
  if (_activeObjectArrow) _activeObjectArrow->SetActive(true);
  StartArrowAnimation();
}

void CoinBoosterIcon::SetInactiveState() {
  if (_activeObject) _activeObject->SetActive(false);
  if (_activeObjectArrow) _activeObjectArrow->SetActive(false);
  StopArrowAnimation();
}

void CoinBoosterIcon::StartArrowAnimation() {
  if (_arrow && _arrowOriginalPosition && !_arrowMovement.IsRunning()) {
    _arrowMovement = StartRoutine(MoveArrow());
  }
}

void CoinBoosterIcon::StopArrowAnimation() {
  _arrowMovement.Stop();
  // The arrow may have been stopped on its way up; the next run needs the same resting place.
  if (_arrow && _arrowOriginalPosition) _arrow->SetLocalPosition(*_arrowOriginalPosition);
}

void CoinBoosterIcon::SetTextAlpha(float alpha) {
  // Needs `_text`: `ShowTime` checks it before it comes here or starts the blink.
  _text->SetColor(_text->GetColor().WithAlpha(alpha));
}

Routine CoinBoosterIcon::Blink() {
  while (true) {
    // One fade out and in takes 1 s: alpha is 0.5 after a quarter, 0 at half time and 1 at the
    // end.
    co_await AnimateLinear(2 * kFadeSeconds,
                           [this](float t) { SetTextAlpha(1 - ThereAndBack(t)); });
    co_await Seconds{kBlinkPause};
  }
}

Routine CoinBoosterIcon::MoveArrow() {
  while (true) {
    // Two legs at two legs per second take 1 s, with the arrow 10 units up at half time.
    co_await AnimateLinear(2 / ARROW_MOVE_SPEED, [this](float t) {
      _arrow->SetLocalPosition(*_arrowOriginalPosition +
                               kUp * ARROW_MOVE_DISTANCE * ThereAndBack(t));
    });
    co_await Seconds{kArrowPause};
  }
}

}  // namespace BriskoSDK
