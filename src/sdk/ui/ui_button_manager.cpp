/*
 * Keeps one registration per smart button, pairing it with the click listener added for it, so
 * that RemoveSmartButton can detach exactly that listener.
 */
#include "sdk/ui/ui_button_manager.h"

#include <algorithm>

#include "sdk/ui/ui_button_extension.h"

using namespace hx;

namespace BriskoSDK {

void UIButtonManager::AddSmartButton(UIButtonExtension& smartButton) {
  const bool isKnown = std::any_of(
      _registrations.begin(), _registrations.end(),
      [&](const Registration& known) { return known.smartButton.Get() == &smartButton; });
  // A second listener on the same button would announce each click twice.
  if (isKnown || !smartButton.button) return;

  // The manager is held through a Ref and tested at each click, because the listener sits on the
  // button and may outlast it.
  const auto announce = [self = Ref(this), &smartButton] {
    if (self) self->OnSmartButtonClicked.Raise(smartButton);
  };
  _registrations.push_back({smartButton, smartButton.button->onClick.Add(&smartButton, announce)});
}

void UIButtonManager::RemoveSmartButton(UIButtonExtension& smartButton) {
  std::erase_if(_registrations, [&](const Registration& known) {
    if (known.smartButton.Get() != &smartButton) return false;
    if (smartButton.button) smartButton.button->onClick.Remove(known.clickListener);
    return true;
  });
}

std::vector<Ref<UIButtonExtension>> UIButtonManager::SmartButtons() const {
  std::vector<Ref<UIButtonExtension>> buttons;
  for (const Registration& known : _registrations) buttons.push_back(known.smartButton);
  return buttons;
}

}  // namespace BriskoSDK
