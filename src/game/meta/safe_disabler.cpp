/*
 * Makes the graphics found under its object, inactive ones included, invisible and deaf to
 * touches, unless its type is HEARTS.
 */
#include "game/meta/safe_disabler.h"

#include "engine/ui/graphic.h"

using namespace hx;

void SafeDisabler::OnStart() {
  isStarted = true;
  Handle();
}

void SafeDisabler::OnEnable() {
  // An enable before OnStart is skipped because OnStart does that pass itself.
  if (isStarted) Handle();
}

void SafeDisabler::Handle() {
  if (type == DisablerType::HEARTS) return;
  for (const Ref<Graphic>& graphic : Owner().GetAllInChildren<Graphic>(Search::IncludeInactive)) {
    graphic->SetAlpha(0).SetRaycastTarget(false).SetEnabled(false);
  }
}
