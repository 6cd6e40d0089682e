/*
 * Turns the changes of one amount into a series of formatted texts. Enabling subscribes to the
 * amount and at once plays a count from 0. A later change stops the running count and starts one
 * from the previous amount to the new one, and the text of each step leaves through `OnChange`.
 */
#include "shared/numbers/number_handler.h"

#include "base/log.h"
#include "shared/numbers/number_formatter.h"

using namespace hx;

namespace GameShell {

Ref<Number> GSUINumberHandler::FindNumber() const {
  return _numberManager ? _numberManager->GetNumber(_numberType) : nullptr;
}

std::string GSUINumberHandler::GetNumberString() const {
  if (const Ref<Number> number = FindNumber()) {
    return GSUINumberFormatter::FormatNumber(number->amount);
  }
  Log::Warning("GSUINumberHandler: there is no number \"{}\"", _numberType);
  return {};
}

void GSUINumberHandler::OnStart() {
  // A second try, for an amount that could not be found when the component was enabled.
  if (!IsInit) Subscribe();
}

void GSUINumberHandler::Subscribe() {
  const Ref<Number> number = FindNumber();
  if (!number) return;
  IsInit = true;
  // Removed first, so that subscribing again does not make one change count twice.
  number->OnChange.Remove(this, &GSUINumberHandler::OnDataChanged);
  number->OnChange.Add(this, &GSUINumberHandler::OnDataChanged);
  OnDataChanged(0, number->amount);
}

void GSUINumberHandler::OnDisable() {
  if (const Ref<Number> number = FindNumber()) {
    number->OnChange.Remove(this, &GSUINumberHandler::OnDataChanged);
  }
}

void GSUINumberHandler::OnDataChanged(const BigInt& previous, const BigInt& target) {
  _count.Stop();
  _count = StartRoutine(AnimateVisibleAmount(previous, target));
}

Routine GSUINumberHandler::AnimateVisibleAmount(BigInt start, BigInt target) {
  const BigInt difference = target - start;
  const float duration = _animationDurationSeconds * 1000;
  for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta() * 1000) {
    const float t = elapsed / duration;
    // Eases in and out: t = 0.25 gives 0.15625, so 15 percent. From 200 to 1000 that shows 200 +
    // 800 * 15 / 100 = 320. Multiplying before the whole-number division keeps small differences
    // from being lost.
    const int percent = static_cast<int>(t * t * (3 - 2 * t) * 100);
    Show(start + difference * percent / 100);
    co_await NextFrame{};
  }
  // The loop ends short of the full way, and a duration of 0 skips it, so the exact target is
  // shown here.
  Show(target);
}

void GSUINumberHandler::Show(const BigInt& value) {
  OnChange.Raise(GSUINumberFormatter::FormatNumber(value, _maxDigit));
}

}  // namespace GameShell
