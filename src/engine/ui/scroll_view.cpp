/*
 * Scrolls by moving the content rectangle along one axis. Positions are offsets, 0 at the start
 * and growing toward the end, and are read back from where the content lies instead of being
 * stored. Drags, the wheel and SetOffset all end in MoveTo. While a drag lasts, the frame step
 * measures its speed; after the release it uses that speed to coast, or springs back from beyond
 * an end.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace hx {
namespace {

// The share of its speed that a fling keeps after a second.
constexpr float kCoasting = 0.1f;
constexpr float kSpringSeconds = 0.08f;
constexpr float kRestingSpeed = 5;
constexpr float kViewportsPerNotch = 0.15f;

/// How far the content follows a pull beyond its end: ever less, and never a whole viewport.
float Resisted(float pull, float viewport) {
  constexpr float kGive = 0.5f;
  // In a viewport of 100, a pull of 100 moves the content 50 / 1.5 = 33, and one of 1000 moves it
  // 83. The sign of the pull is kept.
  return pull * kGive / (1 + std::abs(pull) * kGive / std::max(1.0f, viewport));
}

}  // namespace

UiRect& ScrollView::MakeContent(std::string name) {
  Owner().GetOrAdd<RectMask>();
  if (!Owner().Get<Graphic>()) Owner().Add<Image>(kClear);
  const bool vertical = _axis == kVertical;
  content = Rectangle().AddChild(std::move(name)).Dock(vertical ? Align::Top : Align::Left, 0);
  content->Add<SizeFitter>(vertical ? SizeFitter::Height : SizeFitter::Width);
  return *content;
}

UiRect& ScrollView::Viewport() const {
  const Ref<UiRect> parent = content ? content->Parent() : nullptr;
  return parent ? *parent : Rectangle();
}

float ScrollView::Along(Vec2 movement) const {
  // Offsets grow as the content moves up or to the left, hence the sign.
  return _axis == kVertical ? movement.y : -movement.x;
}

float ScrollView::Overhang(const Rect& rect) const {
  const Rect& view = Viewport().LocalRect();
  return Along({rect.x - view.x, rect.Max().y - view.Max().y});
}

float ScrollView::Offset() const {
  if (!content) return 0;
  const Vec2 position(content->Owner().LocalPosition());
  const Rect& own = content->LocalRect();
  return Overhang(Rect::FromCorners(position + own.Min(), position + own.Max()));
}

float ScrollView::MaxOffset() const {
  return content ? std::max(0.0f, content->Size()[_axis] - Viewport().Size()[_axis]) : 0;
}

void ScrollView::MoveTo(float offset) {
  if (!content) return;
  Vec2 position = content->AnchoredPosition();
  // Along also turns a change of offset back into a movement: from 10 to 30 on the horizontal
  // axis, x changes by -20.
  position[_axis] += Along(Vec2(offset - Offset()));
  content->SetAnchoredPosition(position);
}

void ScrollView::SetOffset(float offset) {
  if (content) content->RebuildLayoutNow();  // the ends may have moved in this frame
  _velocity = 0;
  MoveTo(Clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::Reveal(const UiRect& item) {
  if (content) content->RebuildLayoutNow();
  // By local positions, since a popup that is opening may have no size on the screen yet.
  Rect rect = item.LocalRect();
  for (Ref<Object> step = item.Owner(); step && step != Ref(Viewport().Owner());
       step = step->Parent()) {
    rect.x += step->LocalPosition().x;
    rect.y += step->LocalPosition().y;
  }
  // At offset 50, an item 40 high whose top is 30 below that of a viewport of 100 gives 50 + 30 =
  // 80 here, and 80 + 40 - 100 = 20 for the other end. Offsets from 20 to 80 show it whole, so 50
  // stays.
  const float atStart = Offset() - Overhang(rect);
  const float atEnd = atStart + rect.Size()[_axis] - Viewport().Size()[_axis];
  // For an item longer than the viewport atEnd exceeds atStart, and the outer min then shows its
  // start.
  SetOffset(std::min(atStart, std::max(Offset(), atEnd)));
}

void ScrollView::OnDisable() {
  _dragging = false;
  _velocity = 0;
}

void ScrollView::OnBeginDrag(PointerEvent&) {
  _dragging = true;
  _velocity = 0;
  _dragStartOffset = _lastOffset = Offset();
}

void ScrollView::OnDrag(PointerEvent& event) {
  if (!_dragging) return;
  const UiRect& view = Viewport();
  // Measured from the press each time, so that resistance is not applied to an offset already
  // resisted.
  const float wanted = _dragStartOffset + Along(view.ScreenToLocal(event.position) -
                                                view.ScreenToLocal(event.pressPosition));
  const float held = Clamp(wanted, 0.0f, MaxOffset());
  MoveTo(held + Resisted(wanted - held, view.Size()[_axis]));
}

void ScrollView::OnEndDrag(PointerEvent&) { _dragging = false; }

void ScrollView::OnWheel(float notches) {
  _velocity = 0;
  const float step = Viewport().Size()[_axis] * kViewportsPerNotch;
  MoveTo(Clamp(Offset() - notches * step, 0.0f, MaxOffset()));
}

void ScrollView::OnLateFrame() {
  const float seconds = std::min(Time::RealDelta(), Time::kLongestFrame);
  if (!content || seconds <= 0) return;
  const float offset = Offset();
  if (_dragging) {
    constexpr float kSpeedFollowing = 20;
    const float speed = (offset - std::exchange(_lastOffset, offset)) / seconds;
    _velocity = Lerp(_velocity, speed, seconds * kSpeedFollowing);
    return;
  }
  const PointerState& pointer = Engine::Use<Input>().UncoveredPointer();
  if (pointer.pressed && Viewport().ContainsScreenPoint(pointer.position)) _velocity = 0;

  constexpr float kCloseEnough = 0.1f;
  const float held = Clamp(offset, 0.0f, MaxOffset());
  if (std::abs(offset - held) > kCloseEnough) {
    MoveTo(SmoothDamp(offset, held, _velocity, kSpringSeconds, seconds));
  } else if (std::abs(_velocity) > kRestingSpeed) {
    // The power makes the loss independent of the frame rate: two steps of half a second keep
    // 0.316 each, together 0.1.
    _velocity *= std::pow(kCoasting, seconds);
    MoveTo(offset + _velocity * seconds);
  }
}

}  // namespace hx
