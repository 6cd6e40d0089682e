/*
 * Connects components to a variable while they are enabled: each takes the current value on
 * enabling, follows later changes, and unsubscribes on disabling. The toggle also writes back,
 * from OnToggle through SetValue to OnStateChanged.
 */
#include "studio/channels/variable_listeners.h"

#include "engine/ui/toggle.h"

namespace TarsenSDK {

using Utils::IsWired;

void TextIntVariableUpdateListener::OnVariableUpdate() {
  // The callback carries no value, so the text is read from the variable at this moment.
  if (variable) onUpdate.Invoke(variable->ToString());
}

void TextIntVariableUpdateListener::OnEnable() {
  if (!IsWired(*this, variable, "variable")) return;
  variable->AddListener({this, &TextIntVariableUpdateListener::OnVariableUpdate});
  // Changes made while disabled were not heard, so the present value is passed on at once.
  OnVariableUpdate();
}

void TextIntVariableUpdateListener::OnDisable() {
  if (variable) variable->RemoveListener({this, &TextIntVariableUpdateListener::OnVariableUpdate});
}

void BoolVariableToggle::OnToggle(bool value) {
  // If setting the toggle in OnStateChanged leads back here, the circle ends: the value equals the
  // stored one, and SetValue does not raise.
  if (variable) variable->SetValue(value);
}

void BoolVariableToggle::OnStateChanged(bool value) {
  if (toggle) toggle->SetIsOn(value);
}

void BoolVariableToggle::OnEnable() {
  if (!IsWired(*this, variable, "variable") || !IsWired(*this, toggle, "toggle")) return;
  toggle->SetIsOn(variable->Value());
  variable->AddListener({this, &BoolVariableToggle::OnStateChanged});
}

void BoolVariableToggle::OnDisable() {
  if (variable) variable->RemoveListener({this, &BoolVariableToggle::OnStateChanged});
}

}  // namespace TarsenSDK
