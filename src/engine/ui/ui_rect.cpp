/*
 * Computes a rectangle from its parent's and keeps the object's local position in agreement with
 * it. The setters store their values and end in Refresh, which moves the object, rebuilds the
 * local rectangle and goes on to the children when that has changed. A move from outside arrives
 * in OnPoseChanged and is turned back into an anchored position. Size changes and dirty marks are
 * handed to the UI system's layout, while a changed hierarchy marks the draw order stale.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"

namespace hx {
namespace {

// The pose as seen on the screen, where depth plays no part.
float FlatDeterminant(const Mat4& m) { return m[0].x * m[1].y - m[1].x * m[0].y; }

}  // namespace

UiRect& UiRect::Of(Object& object) {
  if (const Ref<UiRect> existing = object.Get<UiRect>()) return *existing;
  UiRect& rect = object.Add<UiRect>();
  rect.Refresh();
  return rect;
}

UiRect& UiRect::AddChild(std::string name) {
  return Of(Owner().AddChild(std::move(name))).Stretch();
}

Ref<UiRect> UiRect::Parent() const {
  const Ref<Object> parent = Owner().Parent();
  return parent ? parent->Get<UiRect>() : nullptr;
}

UiRect& UiRect::Place(Align at, Vec2 position, Vec2 size) {
  _anchorMin = _anchorMax = _pivot = ToShares(at);
  _anchoredPosition = position;
  return SetSizeDelta(size);
}

UiRect& UiRect::Stretch(Padding margin) {
  _anchorMin = Vec2(0);
  _anchorMax = Vec2(1);
  return SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

UiRect& UiRect::Dock(Align edge, float thickness, Padding margin) {
  const Axis across = edge == Align::Left || edge == Align::Right ? kHorizontal : kVertical;
  _pivot = ToShares(edge);
  _anchorMin = Vec2(0);
  _anchorMax = Vec2(1);
  // Both anchors collapse onto the docked edge, so the strip keeps its thickness when the parent
  // grows. Docked at share 1 with thickness 120 and no margin, the offsets run from -120 to 0
  // across.
  _anchorMin[across] = _anchorMax[across] = _pivot[across];
  Vec2 min(margin.left, margin.bottom);
  Vec2 max(-margin.right, -margin.top);
  if (_pivot[across] == 0) {
    max[across] = min[across] + thickness;
  } else {
    min[across] = max[across] - thickness;
  }
  return SetOffsets(min, max);
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Refresh();
  return *this;
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  Refresh();
  return *this;
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
  _anchoredPosition = position;
  Refresh();
  return *this;
}

UiRect& UiRect::SetSizeDelta(Vec2 delta) {
  _sizeDelta = delta;
  Refresh();
  return *this;
}

UiRect& UiRect::SetOffsets(Vec2 min, Vec2 max) {
  // The pivot's place between the two corners. Offsets of 10 and -10 with a pivot of 0.5 give
  // position 0 and delta -20, so a stretched child of a parent 100 wide is 80 wide.
  _anchoredPosition = min + (max - min) * _pivot;
  return SetSizeDelta(max - min);
}

// Holds for the anchor box of this moment: with anchors apart, the size follows the parent again
// afterwards.
UiRect& UiRect::SetSize(Vec2 size) { return SetSizeDelta(size - AnchorBox().Size()); }

UiRect& UiRect::SetSize(Axis axis, float size) {
  _sizeDelta[axis] = size - AnchorBox().Size()[axis];
  Refresh();
  return *this;
}

Rect UiRect::AnchorBox() const {
  const Ref<UiRect> parent = Parent();
  const Rect outer = parent ? parent->_rect : Rect{};
  return Rect::FromCorners(outer.Min() + outer.Size() * _anchorMin,
                           outer.Min() + outer.Size() * _anchorMax);
}

void UiRect::Refresh() {
  const Rect box = AnchorBox();
  // Setting the position can call OnPoseChanged, which must not take this move for one from
  // outside.
  _movingOwner = true;
  Owner().SetLocalPosition(
      Vec3(box.Min() + box.Size() * _pivot + _anchoredPosition, Owner().LocalPosition().z));
  _movingOwner = false;

  const Vec2 size = box.Size() + _sizeDelta;
  // Puts the pivot at the local origin: 200 wide with a pivot of 0.25 runs from -50 to 150.
  const Rect before =
      std::exchange(_rect, {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y});
  // Children depend on this rectangle alone, so an equal one ends the walk. A new pivot shifts it
  // without resizing, which reaches the children but not the resize queue.
  if (before == _rect) return;
  if (before.Size() != size) UiSystem::Current().layout.NoteResized(*this);
  for (Object* child : Owner().Children()) {
    if (const Ref<UiRect> rect = child->Get<UiRect>()) rect->Refresh();
  }
}

void UiRect::OnCreate() { Refresh(); }

void UiRect::OnAncestryChanged() {
  Refresh();
  UiSystem::Current().drawOrder.MarkStale();
}

void UiRect::OnChildrenChanged() {
  MarkLayoutDirty();
  UiSystem::Current().drawOrder.MarkStale();
}

void UiRect::OnPoseChanged() {
  if (_movingOwner) return;
  const Rect box = AnchorBox();
  const Vec2 origin = box.Min() + box.Size() * _pivot;
  const Vec2 position(Owner().LocalPosition());
  // Turning or scaling must not wear the stored value down by rounding.
  if (origin + _anchoredPosition != position) _anchoredPosition = position - origin;
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
  const auto corner = [this](float x, float y) { return Owner().LocalToWorld({x, y, 0}); };
  const Vec2 min = _rect.Min();
  const Vec2 max = _rect.Max();
  return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect UiRect::ToScreen(const Rect& local) const {
  const Mat4& world = Owner().WorldMatrix();
  const Vec2 center = LocalToScreen(local.Center());
  // The absolute values add up the reach of both turned sides: 100 by 50 after a quarter turn has
  // halves of 25 and 50.
  const Vec2 half =
      (glm::abs(Vec2(world[0]) * local.width) + glm::abs(Vec2(world[1]) * local.height)) / 2.0f;
  return Rect::FromCorners(center - half, center + half);
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
  const Mat4& m = Owner().WorldMatrix();
  const float determinant = FlatDeterminant(m);
  // An object scaled flat or seen edge-on has no inverse. The zero point returned may lie inside
  // the rectangle, so ContainsScreenPoint tests the determinant itself.
  if (determinant == 0) return Vec2(0);
  const Vec2 p = screenPoint - Vec2(m[3]);
  return Vec2(p.x * m[1].y - p.y * m[1].x, p.y * m[0].x - p.x * m[0].y) / determinant;
}

Vec2 UiRect::LocalToScreen(Vec2 localPoint) const {
  return Vec2(Owner().LocalToWorld(Vec3(localPoint, 0)));
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint, Padding padding) const {
  return FlatDeterminant(Owner().WorldMatrix()) != 0 &&
         padding.Shrink(_rect).Contains(ScreenToLocal(screenPoint));
}

void UiRect::MarkLayoutDirty() { UiSystem::Current().layout.NoteDirty(*this); }

void UiRect::RebuildLayoutNow() { UiSystem::Current().layout.RebuildNow(*this); }

float UiRect::PreferredWidth() const { return WishOf(Owner(), kHorizontal).preferred; }

float UiRect::PreferredHeight() const { return WishOf(Owner(), kVertical).preferred; }

UiRect& UiComponent::Rectangle() const {
  if (!_rectangle) _rectangle = UiRect::Of(Owner());
  return *_rectangle;
}

}  // namespace hx
