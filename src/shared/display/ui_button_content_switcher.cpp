/*
 * Follows the smart button's state event while enabled, and activates one set of objects as it
 * deactivates the other.
 */
#include "shared/display/ui_button_content_switcher.h"

#include "engine/ui/button.h"
#include "sdk/ui/ui_button_extension.h"
#include "studio/util/wiring.h"

void UIButtonContentSwitcher::OnEnable() {
  if (!TarsenSDK::Utils::IsWired(*this, buttonExtension, "buttonExtension")) return;
  buttonExtension->OnInteractableStateChanged.Add(this, &UIButtonContentSwitcher::ShowState);
  // The smart button looks for its own button only when it is created, which may be later.
  hx::Ref<hx::Button> button = buttonExtension->button;
  if (!button) button = buttonExtension->Owner().Get<hx::Button>();
  // The event reports changes, so the present state has to be applied here; a missing button
  // counts as unusable.
  ShowState(button && button->Interactable());
}

void UIButtonContentSwitcher::OnDisable() {
  if (!buttonExtension) return;
  buttonExtension->OnInteractableStateChanged.Remove(this, &UIButtonContentSwitcher::ShowState);
}

void UIButtonContentSwitcher::ShowState(bool interactable) {
  for (const hx::Ref<hx::Object>& object : disableWhenInactive) {
    if (object) object->SetActive(interactable);
  }
  // This loop runs second, so an object in both lists ends up active when the button is unusable.
  for (const hx::Ref<hx::Object>& object : enableWhenInactive) {
    if (object) object->SetActive(!interactable);
  }
}
