/*
 * Passes calls on to the channel or variable that a component refers to, after checking that
 * reference.
 */
#include "studio/channels/triggers.h"

#include "studio/util/wiring.h"

namespace TarsenSDK {

using Utils::IsWired;

void GameEventTrigger::Raise() {
  if (IsWired(*this, ev, "ev")) ev->Raise();
}

void BoolGameEventTrigger::Raise(bool value) {
  if (IsWired(*this, ev, "ev")) ev->Raise(value);
}

// Being told false stores true. A missing variable is passed over without the IsWired check used
// by the others.
void InvertVariable::Invert(bool value) {
  if (variable) variable->SetValue(!value);
}

void Actions::ActionToggleBoolVariable::SetValue(bool value) {
  if (IsWired(*this, variable, "variable")) variable->SetValue(value);
}

}  // namespace TarsenSDK
