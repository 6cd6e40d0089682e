/*
 * Turns the queue of pointer events into one pointer state per frame, and what was typed since the
 * last frame into one batch.
 */
#include "engine/input/input.h"

#include "engine/scene/engine.h"

namespace hx {

PointerState Input::Pointer() {
  const Input& input = Engine::Use<Input>();
  // The tap that dismisses an overlay must not end as a release in the app.
  if (input._covers > 0 || input._pressWasCovered) return {.position = input._pointer.position};
  return input._pointer;
}

void Input::BeginFrame() {
  _frame = std::exchange(_next, {});
  _pointer.pressed = _pointer.released = false;
  // Moves are merged up to the first press or release, so a press and release that arrive together
  // take two frames.
  while (!_events.empty() && !_pointer.pressed && !_pointer.released) {
    const PointerEvent event = _events.front();
    _events.pop_front();
    _pointer.position = event.position;
    _pointer.pressed = event.kind == PointerEvent::Press && !_pointer.held;
    _pointer.released = event.kind == PointerEvent::Release && _pointer.held;
    if (event.kind != PointerEvent::Move) _pointer.held = event.kind == PointerEvent::Press;
  }
  // Decided at the press and kept until the next one, so the rest of the gesture stays hidden even
  // once the overlay has gone.
  if (_pointer.pressed) _pressWasCovered = _covers > 0 || Engine::Current().IsPaused();
}

}  // namespace hx
