/*
 * Setting an amount raises its own event, and the manager, once initialized, passes that on as one
 * event that does not say which amount changed.
 */
#include "shared/numbers/number_manager.h"

#include <utility>

namespace GameShell {

void Number::Set(hx::BigInt value) {
  // Stored before the event is raised, so that a listener reading `amount` finds the new value.
  const hx::BigInt previous = std::exchange(amount, value);
  OnChange.Raise(previous, value);
}

void GSUINumberManager::Init() {
  if (!std::exchange(IsInit, true)) InitializeCurrencies();
}

void GSUINumberManager::InitializeCurrencies() {
  // Fill `resources` before the first `Init`: an amount added later is not hooked up.
  for (Number& number : resources) number.OnChange.Add(this, &GSUINumberManager::OnNumberChange);
}

void GSUINumberManager::OnNumberChange(const hx::BigInt&, const hx::BigInt&) {
  OnDataChanged.Raise(*this);
}

hx::Ref<Number> GSUINumberManager::GetNumber(std::string_view id) {
  for (Number& number : resources) {
    if (number.id == id) return number;
  }
  return nullptr;
}

}  // namespace GameShell
