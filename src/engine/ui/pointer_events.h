#pragma once

#include "engine/scene/object.h"

// A component gets pointer events by also deriving from a handler below. An event starts at the
// topmost graphic under the pointer and bubbles up to the first object with an enabled handler of
// its kind; all such handlers on that object get it. The order is: down, drags once the pointer has
// gone past a threshold, up, and then either the click or the end of the drag. A press that went
// past the threshold is a swipe or a drag and never a click, whether or not anything drags.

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
  /// True once the pointer has gone past the drag threshold, from the first drag event on; also
  /// when nothing handles the drag. Such a press must not count as a click.
  bool movedPastThreshold = false;
  /// Clear it in a down or up handler to cancel the click.
  bool eligibleForClick = false;
};

class PressHandler {
 public:
  virtual void OnPointerDown(PointerEvent&) {}
  /// Wherever the pointer is by then; or early, when the pointer goes past the drag threshold
  /// and this object does not handle the drag.
  virtual void OnPointerUp(PointerEvent&) {}
  /// Released over the object that was pressed, without going past the drag threshold.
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
  /// In density-independent pixels: a trembling tap stays a tap, a swipe never is one.
  static constexpr float kDefaultDragThreshold = 8;

  /// The one that has been enabled longest.
  static Ref<EventSystem> Current();
  /// The topmost object that stops the pointer at a point of the screen.
  static Ref<Object> HitTest(Vec2 screenPoint);
  static bool IsPointerOverUi();

  /// In density-independent pixels, so the same on every screen.
  float dragThreshold = kDefaultDragThreshold;

  /// The current one's threshold, or the default, in pixels of this screen.
  static float DragThresholdPixels();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hx
