/*
 * Watches the pointer each frame and, once it is held, hides the hint and stores that the first
 * game is over.
 */
#include "game/meta/swipe_hint.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/storage/stored.h"

using namespace hx;

void RightLeftBeginerDone::OnFrame() {
  if (Input::Pointer().held) OnClick();
}

void RightLeftBeginerDone::OnClick() {
  Owner().SetActive(false);
  Stored::SetInt("isFirstPlay", 0);
}
