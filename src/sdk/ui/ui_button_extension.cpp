/*
 * Turns pointer events into button clicks and keeps the looks in step with the button's state.
 * OnPointerDown sets _isPressed and may start a repeat or long-press routine, which runs on while
 * that flag holds; Release clears the flag and stops both. SetLoading and SetDisabled work through
 * SetInteractableState. CheckInteractableState and UpdateImageState need a button, so their
 * callers test for one first.
 */
#include "sdk/ui/ui_button_extension.h"

#include "base/log.h"
#include "sdk/ui/ui_button_manager.h"

using namespace hx;

namespace BriskoSDK {
namespace {

void ApplyState(UIButtonExtension::ImageStateInfo& state, bool isInteractable, bool isPressed) {
  UiRect& rect = state.image->Rectangle();
  // Recorded once, so that offsets don't add up: with a rest y of 10 and an offset of -2, each
  // press shows 8.
  if (!state.restPosition) state.restPosition = rect.AnchoredPosition();

  Vec2 position = *state.restPosition;
  // Disabled comes before pressed, and a state without a sprite falls through to the next. The
  // offset applies only together with a pressed sprite.
  if (!isInteractable && state.spriteDisabled) {
    state.image->SetSprite(state.spriteDisabled);
  } else if (isPressed && state.spritePressed) {
    state.image->SetSprite(state.spritePressed);
    position.y += state.yOffsetPressed;
  } else if (state.spriteNormal) {
    state.image->SetSprite(state.spriteNormal);
  }
  rect.SetAnchoredPosition(position);
}

}  // namespace

// Looks the button up on demand, so the setters also work before OnCreate.
bool UIButtonExtension::ResolveButton() {
  if (!button) button = Owner().Get<Button>();
  return static_cast<bool>(button);
}

void UIButtonExtension::OnCreate() {
  if (trackingId.empty()) trackingId = Owner().Name();
  if (!ResolveButton()) Log::Error("The smart button \"{}\" has no button", Owner().Name());
  if (IsLongPress && IsContinuous) {
    Log::Error("LongPress and Continuous cannot be true at the same time.");
  }
  SetLoading(false);
}

void UIButtonExtension::OnStart() {
  if (!button) return;
  if (!_imageStateInfos.empty()) UseOwnTransition(false);
  UpdateImageState();
}

void UIButtonExtension::OnEnable() {
  if (!button) return;
  if (_buttonManager) _buttonManager->AddSmartButton(*this);
  CheckInteractableState();
}

void UIButtonExtension::OnDisable() {
  if (_buttonManager) _buttonManager->RemoveSmartButton(*this);
  if (button && _isPressed) Release();
}

void UIButtonExtension::SetLoading(bool loading) {
  _isLoading = loading;
  SetDisabled(loading);
  if (_loadingIndicator) _loadingIndicator->SetActive(_isLoading);
}

void UIButtonExtension::SetDisabled(bool disabled) {
  if (!ResolveButton()) return;
  if (!_imageColorInfos.empty() || !_textColorInfos.empty()) UseOwnTransition(!disabled);
  SetInteractableState(!disabled);
  // SetLoading clears _isLoading before it calls back into this method, so the two don't call each
  // other endlessly.
  if (!disabled && _isLoading) SetLoading(false);
}

void UIButtonExtension::SetInteractableState(bool isInteractable) {
  if (!ResolveButton()) return;
  button->SetInteractable(isInteractable);
  CheckInteractableState();
}

void UIButtonExtension::UseOwnTransition(bool use) {
  // Remembered only when set, so a second call with false doesn't lose the graphic that a later
  // true puts back.
  if (button->targetGraphic) _transition = button->targetGraphic;
  button->targetGraphic = use ? _transition : nullptr;
  if (!use && _transition) _transition->SetTint(kWhite);
}

void UIButtonExtension::CheckInteractableState() {
  // The last state starts as true, so a button first seen enabled raises nothing, while one first
  // seen disabled does.
  if (button->Interactable() == _lastInteractableState) return;
  _lastInteractableState = button->Interactable();
  OnInteractableStateChanged.Raise(_lastInteractableState);
  UpdateImageState();
}

void UIButtonExtension::UpdateImageState() {
  const bool isInteractable = button->Interactable();
  for (const ImageColorInfo& info : _imageColorInfos) {
    if (info.image) info.image->SetColor(isInteractable ? info.colorNormal : info.colorDisabled);
  }
  for (const TextColorInfo& info : _textColorInfos) {
    if (!info.textField) continue;
    info.textField->SetColor(isInteractable ? info.colorNormal : info.colorDisabled);
  }
  for (ImageStateInfo& state : _imageStateInfos) {
    if (state.image) ApplyState(state, isInteractable, _isPressed);
  }
}

void UIButtonExtension::OnPointerDown(PointerEvent& event) {
  // Usable, not only interactable: a popup still fading in takes no press.
  if (!button || !button->IsUsable()) return;
  event.eligibleForClick = false;
  // Set before the routines start, because TimeLongPress tests it on entry.
  _isPressed = true;
  UpdateImageState();
  if (IsContinuous) _pressRoutine = StartRoutine(RepeatClicks());
  if (IsLongPress) _longPressRoutine = StartRoutine(TimeLongPress());
}

void UIButtonExtension::OnPointerUp(PointerEvent& event) {
  if (!button) return;
  // Read before Release clears it.
  const bool tookThePress = _isPressed;
  Release();
  event.eligibleForClick = false;
  // A long press has its click from TimeLongPress, so release only resets the progress.
  if (IsLongPress) return OnPressing(0);
  // A swipe across the button, or a finger that was down before the button could be used, is
  // no click.
  if (IsContinuous || !tookThePress || event.movedPastThreshold) return;
  if (button->Rectangle().ContainsScreenPoint(event.position)) button->Click();
}

void UIButtonExtension::Release() {
  _isPressed = false;
  UpdateImageState();
  _pressRoutine.Stop();
  _longPressRoutine.Stop();
}

Routine UIButtonExtension::RepeatClicks() {
  co_await Seconds{_initialDelay};
  for (float elapsed = 0; _isPressed;) {
    // With the default settings the waits between clicks are 0.5, 0.3875, about 0.15 and then 0.05
    // seconds. An ease time of zero goes straight to the shortest.
    const float ramp = _easeTime > 0 ? Clamp01(elapsed / _easeTime) : 1;
    const float interval = Lerp(_maxInterval, _minInterval, EaseInQuad(ramp));
    button->Click();
    co_await Seconds{interval};
    elapsed += interval;
  }
}

Routine UIButtonExtension::TimeLongPress() {
  for (float pressingTime = 0; _isPressed;) {
    pressingTime += Time::Delta();
    // A press time of zero counts as complete, so the click comes on the first step.
    const float progress = _longPressTime > 0 ? Clamp01(pressingTime / _longPressTime) : 1;
    OnPressing(progress);
    if (progress >= 1) co_return button->Click();
    co_await NextFrame{};
  }
}

}  // namespace BriskoSDK
