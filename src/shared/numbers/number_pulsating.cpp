/*
 * Answers a change of the amount with two tweens in a row: up to the pulse scale, then back
 * through `Settle`. Both run under one key, by which disabling stops them.
 */
#include "shared/numbers/number_pulsating.h"

#include "engine/scene/object.h"
#include "studio/util/wiring.h"

namespace GameShell {

void NumberPulsating::OnEnable() {
  if (!TarsenSDK::Utils::IsWired(*this, _animationTween, "_animationTween")) return;
  // Kept, so that `OnDisable` unsubscribes from this same amount even if `_numberType` has changed
  // by then.
  _number = _numberManager ? _numberManager->GetNumber(_numberType) : nullptr;
  if (_number) _number->OnChange.Add(this, &NumberPulsating::Pulse);
}

void NumberPulsating::OnDisable() {
  if (_animationTween) _animationTween->StopTween(_animationKey());
  if (_number) _number->OnChange.Remove(this, &NumberPulsating::Pulse);
}

void NumberPulsating::Pulse(const hx::BigInt&, const hx::BigInt&) {
  // Starts from the fixed original scale, not the present one, so that quick changes do not add up
  // to an ever larger object.
  _animationTween->AnimateVector3(_animationKey(), _originalScale, _pulseScale, _scaleUpDuration,
                                  {this, &NumberPulsating::SetScale},
                                  {this, &NumberPulsating::Settle}, _easeOutType);
}

void NumberPulsating::Settle() {
  _animationTween->AnimateVector3(_animationKey(), _pulseScale, _originalScale, _scaleDownDuration,
                                  {this, &NumberPulsating::SetScale}, {}, _easeInType);
}

void NumberPulsating::SetScale(hx::Vec3 scale) { Owner().SetLocalScale(scale); }

}  // namespace GameShell
