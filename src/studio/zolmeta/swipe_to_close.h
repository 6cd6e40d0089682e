#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace TarsenSDK::Zolmeta {

/// Tells a swipe up, left or right from a tap. Each showing closes once: the marks clear when the
/// object is disabled.
class SwipeToClose final : public hx::Component, public hx::PressHandler, public hx::DragHandler {
 public:
  /// In screen pixels.
  float swipeThreshold = 100;
  hx::Event<> OnSwipeUp;
  hx::Event<> OnSwipeLeft;
  hx::Event<> OnSwipeRight;
  hx::Event<> OnClicked;

  void OnPointerDown(hx::PointerEvent& event) override;
  void OnDrag(hx::PointerEvent& event) override;
  void OnPointerUp(hx::PointerEvent& event) override;
  void OnPointerClick(hx::PointerEvent& event) override;
  void OnDisable() override;
  void OnSwap();

 private:
  hx::Vec2 startTouchPos{0};
  bool isSwiping = false;
  bool isClosing = false;
};

}  // namespace TarsenSDK::Zolmeta
