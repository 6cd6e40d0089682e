/*
 * Turns a press into at most one swipe or click event, using two marks: one for a press in
 * progress, one for a showing already answered.
 */
#include "studio/zolmeta/swipe_to_close.h"

#include <cmath>

namespace TarsenSDK::Zolmeta {

using namespace hx;

void SwipeToClose::OnPointerDown(PointerEvent& event) {
  if (isClosing) return;
  isSwiping = true;
  startTouchPos = event.position;
}

void SwipeToClose::OnDrag(PointerEvent& event) {
  if (!isSwiping || isClosing) return;
  const Vec2 moved = event.position - startTouchPos;
  if (glm::length(moved) < swipeThreshold) return;
  // The longer axis decides: (120, 80) is a swipe right, and a tie counts as sideways.
  if (std::abs(moved.y) > std::abs(moved.x)) {
    // Downwards means nothing, and the swipe goes on.
    if (moved.y <= 0) return;
    OnSwipeUp.Raise();
  } else if (moved.x < 0) {
    OnSwipeLeft.Raise();
  } else {
    OnSwipeRight.Raise();
  }
  isSwiping = false;
  isClosing = true;
}

void SwipeToClose::OnPointerUp(PointerEvent&) { isSwiping = false; }

void SwipeToClose::OnPointerClick(PointerEvent&) {
  // Pointer up must have cleared isSwiping by now; after a swipe, isClosing drops the click.
  if (isClosing || isSwiping) return;
  isClosing = true;
  OnClicked.Raise();
}

void SwipeToClose::OnDisable() {
  isSwiping = false;
  isClosing = false;
}

void SwipeToClose::OnSwap() {
  isSwiping = false;
  isClosing = true;
}

}  // namespace TarsenSDK::Zolmeta
