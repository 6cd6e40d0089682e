/*
 * Compares the pointer with the place kept in one lasting event record, and turns the difference
 * into hover, press, drag, release and wheel calls. Press picks the targets for the whole gesture,
 * Drag may end the press early, and Release empties both. Handlers get the record itself, so a
 * click that one of them cancels on the way down stays cancelled until the release.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/enabled.h"
#include "engine/ui/ui_system.h"

namespace hx {
namespace {

template <class Handler>
Ref<Object> BubbleTo(Ref<Object> object) {
  while (object && !GetEnabled<Handler>(*object)) object = object->Parent();
  return object;
}

template <class Handler, class Argument>
void Send(Ref<Object> object, void (Handler::*method)(Argument),
          std::type_identity_t<Argument> argument) {
  // By index, and checked each time: a handler may add components or destroy the object.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component* component = object->Components()[i];
    // Handlers do not derive from Component, so the cast goes across to another base of the same
    // object.
    auto* handler = dynamic_cast<Handler*>(component);
    if (!handler || !component->IsActiveAndEnabled()) continue;
    Guarded("a pointer handler", [&] { (handler->*method)(argument); });
  }
}

}  // namespace

Ref<Object> PointerRouter::PressTargetOf(Ref<Object> hit) { return BubbleTo<PressHandler>(hit); }

void PointerRouter::Route(const Input& input) {
  if (IsGestureCutOff()) {
    // Cleared first, so that the release sends the up event and the end of a drag, but no click.
    _event.eligibleForClick = false;
    Release();
  }
  const PointerState& pointer = input.UncoveredPointer();
  // Handlers still hear of the new place, which those that go by positions need.
  const bool rebased = _isRebasing && pointer.position != _event.position;
  if (rebased) {
    // The press moves along, so the distance dragged is kept: pressed at x 90, last at 100 and now
    // at 200, the press counts as 190, still 10 away. The delta below becomes zero.
    _event.pressPosition += pointer.position - _event.position;
    _event.position = pointer.position;
    _isRebasing = false;
  }
  _event.delta = pointer.position - _event.position;
  _event.position = pointer.position;
  const bool moved = rebased || _event.delta != Vec2(0);
  if (!moved && !pointer.pressed && !pointer.released && input.Wheel() == 0) return;

  _event.hit = EventSystem::HitTest(pointer.position);
  Hover();
  // A press wins over a move in the same frame. A release in that frame still follows it, so a
  // quick tap is not lost.
  if (pointer.pressed) {
    Press();
  } else if (moved) {
    Drag();
  }
  if (pointer.released) Release();
  if (input.Wheel() != 0) {
    Send(BubbleTo<WheelHandler>(_event.hit), &WheelHandler::OnWheel, input.Wheel());
  }
}

bool PointerRouter::IsGestureCutOff() const {
  const Ref<Object> target = _pressed ? _pressed : _dragged;
  return target && !Engine::Current().IsAppRunning() && !target->IsOverlay();
}

void PointerRouter::Hover() {
  _wasHovered.swap(_hovered);
  _hovered.clear();
  for (Ref<Object> object = _event.hit; object; object = object->Parent()) {
    _hovered.push_back(object);
  }
  const auto lacks = [](const std::vector<Ref<Object>>& list, const Ref<Object>& object) {
    return std::find(list.begin(), list.end(), object) == list.end();
  };
  // Only the difference between the two chains is told, and all exits come before the first enter.
  for (const Ref<Object>& object : _wasHovered) {
    if (lacks(_hovered, object)) Send(object, &HoverHandler::OnPointerExit, _event);
  }
  for (const Ref<Object>& object : _hovered) {
    if (lacks(_wasHovered, object)) Send(object, &HoverHandler::OnPointerEnter, _event);
  }
}

void PointerRouter::Press() {
  _isDown = true;
  _event.pressPosition = _event.position;
  _event.delta = Vec2(0);
  _event.eligibleForClick = true;
  _event.dragging = _event.movedPastThreshold = false;
  _pressed = PressTargetOf(_event.hit);
  // The two targets can differ: a press on a button inside a scrolling list may press the button
  // and drag the list.
  _dragged = BubbleTo<DragHandler>(_event.hit);
  Send(_pressed, &PressHandler::OnPointerDown, _event);
}

void PointerRouter::Drag() {
  if (!_isDown) return;  // a mouse that only hovers
  if (!_event.movedPastThreshold) {
    const float distance = glm::distance(_event.position, _event.pressPosition);
    if (distance < EventSystem::DragThresholdPixels()) return;
    // From here on the press is a swipe or a drag, and no longer presses what it began on.
    _event.movedPastThreshold = true;
    _event.eligibleForClick = false;
    if (_dragged) {
      _event.dragging = true;
      _event.delta = _event.position - _event.pressPosition;
      Send(_dragged, &DragHandler::OnBeginDrag, _event);
    }
    // An object that handles both keeps its press until the release. Any other gets its up event
    // now, and emptying the target keeps Release from sending a second one.
    if (_pressed != _dragged) {
      Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _event);
    }
  }
  if (_event.dragging) Send(_dragged, &DragHandler::OnDrag, _event);
}

void PointerRouter::Release() {
  _isDown = false;
  // Taken out before any handler runs, so that the gesture is over whatever the handlers do.
  const Ref<Object> pressed = std::exchange(_pressed, nullptr);
  const Ref<Object> dragged = std::exchange(_dragged, nullptr);
  Send(pressed, &PressHandler::OnPointerUp, _event);
  if (_event.dragging) {
    Send(dragged, &DragHandler::OnEndDrag, _event);
  } else if (_event.eligibleForClick && PressTargetOf(_event.hit) == pressed) {
    Send(pressed, &PressHandler::OnPointerClick, _event);
  }
  _event.dragging = _event.movedPastThreshold = _event.eligibleForClick = false;
}

}  // namespace hx
