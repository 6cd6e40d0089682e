/*
 * Lays out a rectangle in one of two ways, chosen by its anchors: moved down by the top inset, or
 * placed over the safe area. Both rest on the offset functions, which convert pixels to canvas
 * units and can put an estimated cut-out in place of a missing inset. `startOffsetTop`, read at
 * creation, marks the place from which the top alignment may move, so that repeated calls do not
 * push the rectangle further down.
 */
#include "shared/screen/safe_zone_mover.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "engine/ui/screen_fit.h"
#include "shared/routines.h"
#include "shared/screen/scaled_canvas.h"
#include "studio/util/wiring.h"

using namespace hx;
using Orientation = SafeZoneMover::Orientation;

namespace {

constexpr float kEstimatedCutOutShare = 0.0352f;

/// A window is never upside down.
Orientation CurrentOrientation() {
  // As just these two values come back, `CheckOffset` can put an estimate at the top or the left,
  // but not at the bottom or the right.
  return Screen::Current().IsPortrait() ? Orientation::Portrait : Orientation::LandscapeLeft;
}

/// The safe length of one side, less the estimated cut-out if that is the long side and none is
/// reported.
float UsableLength(float safeLength, int screenLength, bool isLongSide) {
  const bool reportsNone = std::abs(safeLength - static_cast<float>(screenLength)) < 0.00001f;
  // On a screen of 1000 by 2200 without insets, the height becomes 2200 - 77.44 = 2122.56 pixels,
  // and the width stays 1000.
  return safeLength - (reportsNone && isLongSide ? SafeZoneMover::GetOffsetEstimated() : 0);
}

}  // namespace

void SafeZoneMover::OnCreate() {
  r = Owner().Get<UiRect>();
  canv = ScaledCanvasOf(Owner());
  if (r) startOffsetTop = r->AnchoredPosition().y;
}

void SafeZoneMover::OnStart() {
  if (!TarsenSDK::Utils::IsWired(*this, canv, "a canvas")) return;
  Align();
  for (const float delay : {1.0f, 3.0f})
    Routines::ActionDelayed({this, &SafeZoneMover::Align}, delay);
  ScreenFit::Resized(Refit::Areas).Add(this, &SafeZoneMover::OnScreenResized);
}

void SafeZoneMover::OnDestroy() {
  ScreenFit::Resized(Refit::Areas).Remove(this, &SafeZoneMover::OnScreenResized);
}

void SafeZoneMover::OnScreenResized() {
  // A rectangle that the top alignment moved goes back first, so that it moves by the new cut-out;
  // one that something else has moved since stays where that put it.
  if (r && _movedDown != 0) {
    const Vec2 position = r->AnchoredPosition();
    if (std::abs(position.y - (startOffsetTop - _movedDown)) < 0.0001f)
      r->SetAnchoredPosition({position.x, startOffsetTop});
  }
  _movedDown = 0;
  Align();
}

void SafeZoneMover::Align() {
  if (!r || !canv) return;
  const bool hangsFromTop = r->AnchorMin().y == 1 && r->AnchorMax().y == 1;
  hangsFromTop ? AlignTop() : AlignFull();
}

void SafeZoneMover::AlignTop() {
  const Vec2 position = r->AnchoredPosition();
  // After a move by 0 the rectangle still stands here, so a later call can pick up an inset
  // reported late. Once it has really moved, by this or by `SetOffset`, further calls leave it
  // alone.
  if (std::abs(position.y - startOffsetTop) >= 0.0001f) return;
  _movedDown = offsetTop();
  r->SetAnchoredPosition({position.x, startOffsetTop - _movedDown});
}

void SafeZoneMover::AlignFull() {
  // In landscape without insets, the left offset is the same estimate that the width has lost, so
  // the right edge stays at the edge of the screen.
  r->Place(hx::Align::BottomLeft, {offsetLeft(), offsetBot()}, {width(), height()});
}

void SafeZoneMover::SetOffset(float offset) {
  // Moves by the difference from the last offset, so calls replace each other: 30 and then 50
  // moves it down by 30 and then by 20 more.
  if (r) r->SetAnchoredPosition(r->AnchoredPosition() + Vec2(0, currOffset - offset));
  currOffset = offset;
}

Rect SafeZoneMover::safeArea() { return Screen::Current().SafeArea(); }

float SafeZoneMover::GetOffsetEstimated() {
  const auto [shorter, longer] = std::minmax(Screen::Current().width, Screen::Current().height);
  // 1080 by 2160 just qualifies and gives 2160 * 0.0352 = 76.032 pixels; 1080 by 1920 gives 0.
  return longer >= 2 * shorter ? static_cast<float>(longer) * kEstimatedCutOutShare : 0;
}

// The vertical scale serves widths too, which relies on canvas units being equally large on both
// axes. Needs `canv`, which `Align` checks before it gets here.
float SafeZoneMover::screenToRect() const { return canv->Height() / Screen::Current().Size().y; }

float SafeZoneMover::height() const {
  const Screen& screen = Screen::Current();
  return UsableLength(safeArea().height, screen.height, screen.IsPortrait()) * screenToRect();
}

float SafeZoneMover::width() const {
  const Screen& screen = Screen::Current();
  return UsableLength(safeArea().width, screen.width, !screen.IsPortrait()) * screenToRect();
}

float SafeZoneMover::offsetBot() const {
  return CheckOffset(safeArea().y * screenToRect(), Orientation::PortraitUpsideDown);
}

float SafeZoneMover::offsetLeft() const {
  return CheckOffset(safeArea().x * screenToRect(), Orientation::LandscapeLeft);
}

float SafeZoneMover::offsetTop() const {
  // What the usable height and the bottom margin leave of the canvas: 2400 - 2300 - 40 = 60. An
  // estimate already taken off the height thus shows up here and is not added a second time.
  return CheckOffset(canv->Height() - height() - offsetBot(), Orientation::Portrait);
}

float SafeZoneMover::offsetRight() const {
  return CheckOffset(canv->Width() - width() - offsetLeft(), Orientation::LandscapeRight);
}

float SafeZoneMover::CheckOffset(float offset, Orientation orientation) const {
  if (std::abs(offset) >= 0.00000001f) return offset;
  return CurrentOrientation() == orientation ? GetOffsetEstimated() * screenToRect() : 0;
}
