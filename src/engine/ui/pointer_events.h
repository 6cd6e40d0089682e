#pragma once

#include "engine/scene/object.h"

// A component gets pointer events by also deriving from a handler below. An event starts at the
// topmost graphic under the pointer and bubbles up to the first object with an enabled handler of
// its kind; all such handlers on that object get it. The order is: down, drags once the pointer has
// gone past a threshold, up, and then either the click or the end of the drag.

namespace hx {

/// Positions are screen pixels from the lower left corner.
struct PointerEvent {
  Vec2 position;
  /// Since the previous frame; in the first drag event, since the press.
  Vec2 delta;
  Vec2 pressPosition;
  /// The object whose graphic is under the pointer now.
  Ref<Object> hit;
  /// True from the beginning of a drag, and so also in the up event that ends one.
  bool dragging = false;
  /// Clear it in a down or up handler to cancel the click.
  bool eligibleForClick = false;
};

class PressHandler {
 public:
  virtual void OnPointerDown(PointerEvent&) {}
  /// Wherever the pointer is by then; or early, when another object starts to be dragged.
  virtual void OnPointerUp(PointerEvent&) {}
  /// Released over the object that was pressed.
  virtual void OnPointerClick(PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

/// Unlike the others, these go to every object from the hit one upwards.
class HoverHandler {
 public:
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

class WheelHandler {
 public:
  /// Up is positive.
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

/// The scene's settings for pointer events. While none is enabled, the defaults apply.
class EventSystem final : public Component {
 public:
  static constexpr float kDefaultDragThreshold = 10;

  /// The one that has been enabled longest.
  static Ref<EventSystem> Current();
  /// The topmost object that stops the pointer at a point of the screen.
  static Ref<Object> HitTest(Vec2 screenPoint);
  static bool IsPointerOverUi();

  /// In pixels.
  float dragThreshold = kDefaultDragThreshold;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hx
