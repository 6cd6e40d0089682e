/*
 * Moves a rectangle with the pointer, holds it within the safe area and stores its anchored
 * position. Creation fills in the references left empty and loads the stored position; each drag
 * event moves and clamps, and the end of a drag clamps and saves. A new area or screen size starts
 * again from the stored position and does not save the clamped result, so a rectangle pushed aside
 * by a smaller area returns once there is room.
 */
#include "studio/zolmeta/draggable.h"

#include "base/log.h"
#include "engine/storage/stored.h"
#include "engine/ui/screen_fit.h"
#include "sdk/ui/ui_safe_area.h"

namespace TarsenSDK::Zolmeta {

using namespace hx;

void Draggable::OnCreate() {
  if (!rectTransform) rectTransform = Owner().Get<UiRect>();
  if (!canvas) canvas = Owner().GetInParents<Canvas>();
  if (const auto area = Owner().GetInParents<BriskoSDK::UISafeArea>()) {
    if (!safeAreaRectTransform) safeAreaRectTransform = area->Owner().Get<UiRect>();
    // The area takes the banner's room only once the ads have started, after this is made.
    area->OnSafeAreaChanged.Add(this, &Draggable::OnAreaChanged);
  }
  if (!canvas) return Log::Error("Draggable must be a child of a Canvas.");
  const Ref<Object> parent = Owner().Parent();
  // The key joins the object's name and its parent's, so renaming either loses the stored place,
  // and equal pairs of names share one.
  saveKey = Owner().Name() + "_Position_" + (parent ? parent->Name() : "");
  LoadPosition();
  ScreenFit::Resized(Refit::Content).Add(this, &Draggable::OnAreaChanged);
}

void Draggable::OnAreaChanged() {
  // A drag goes on from where the rectangle is; otherwise it goes where it was put.
  if (!_isDragged) LoadPosition();
  ClampToScreen();
}

void Draggable::LoadPosition() {
  if (!rectTransform || !Stored::Has(saveKey + "_X") || !Stored::Has(saveKey + "_Y")) return;
  rectTransform->SetAnchoredPosition(
      {Stored::GetFloat(saveKey + "_X"), Stored::GetFloat(saveKey + "_Y")});
  ClampToScreen();
}

void Draggable::SavePosition() const {
  if (!rectTransform) return;
  Stored::SetFloat(saveKey + "_X", rectTransform->AnchoredPosition().x);
  Stored::SetFloat(saveKey + "_Y", rectTransform->AnchoredPosition().y);
  Stored::Flush();
}

void Draggable::OnBeginDrag(PointerEvent&) {
  _isDragged = true;
  if (rectTransform) originalPosition = rectTransform->AnchoredPosition();
}

void Draggable::OnDrag(PointerEvent& event) {
  if (!canvas || !rectTransform) return;
  // The delta is divided by the canvas scale to become canvas units: 30 at a scale of 2 moves the
  // rectangle by 15.
  rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() +
                                     event.delta / canvas->ScaleFactor());
  ClampToScreen();
}

void Draggable::OnEndDrag(PointerEvent&) {
  _isDragged = false;
  ClampToScreen();
  SavePosition();
}

void Draggable::ClampToScreen() {
  if (!canvas || !rectTransform || !safeAreaRectTransform) return;
  const Rect bounds = safeAreaRectTransform->ScreenRect();
  const Rect moved = rectTransform->ScreenRect();
  // The corners are in screen pixels; the anchored position is in canvas units.
  const float scale = canvas->ScaleFactor();
  const Vec2 position = rectTransform->AnchoredPosition();
  // The lowest position allowed is the current one plus the overlap in canvas units. With position
  // 50, scale 2, the area's edge at 0 and the rectangle's at -40, low is 50 + 40 / 2 = 70.
  const Vec2 low = position + (bounds.Min() - moved.Min()) / scale;
  const Vec2 high = position + (bounds.Max() - moved.Max()) / scale;
  Vec2 clamped = position;
  for (int axis = 0; axis < 2; ++axis) {
    if (position[axis] > high[axis]) clamped[axis] = high[axis];
    if (position[axis] < low[axis]) clamped[axis] = low[axis];
  }
  rectTransform->SetAnchoredPosition(clamped);
}

}  // namespace TarsenSDK::Zolmeta
