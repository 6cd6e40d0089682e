#pragma once

#include <array>

#include "base/event.h"
#include "engine/scene/object.h"
#include "engine/ui/align.h"

namespace hx {

/// The rectangle of a UI object. Two anchors, given as shares of the parent's rectangle, span a
/// box; the size is that box plus the size delta, and the anchored position places the pivot in it.
/// The object's local position is the pivot's: setting either moves the other. Y points up, and
/// below a canvas world space is screen pixels.
///
///     UiRect& card = UiRect::Of(panel).AddChild("Card").Place(Align::Center, {0, 0}, {800, 600});
///     card.AddChild("Title").Dock(Align::Top, 120).Add<Label>("Shop").SetFontSize(64);
class UiRect final : public Component {
 public:
  /// The object's rectangle; one that has none gets a centred one of 100 by 100.
  static UiRect& Of(Object& object);
  /// A new child object that fills this rectangle until it is placed otherwise.
  UiRect& AddChild(std::string name);
  /// Adds a component to the same object.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return Owner().Add<T>(std::forward<Args>(args)...);
  }
  /// The parent object's rectangle, if it has one.
  Ref<UiRect> Parent() const;

  /// A fixed size, with anchors and pivot at one place of the parent.
  UiRect& Place(Align at, Vec2 position, Vec2 size);
  /// Fills the parent.
  UiRect& Stretch(Padding margin = {});
  /// A strip along the parent's `Top`, `Bottom`, `Left` or `Right` edge.
  UiRect& Dock(Align edge, float thickness, Padding margin = {});

  // Each of these setters keeps the other three values, and so may move the rectangle.
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  UiRect& SetAnchors(Vec2 min, Vec2 max);
  UiRect& SetAnchorMin(Vec2 min) { return SetAnchors(min, _anchorMax); }
  UiRect& SetAnchorMax(Vec2 max) { return SetAnchors(_anchorMin, max); }
  Vec2 Pivot() const { return _pivot; }
  UiRect& SetPivot(Vec2 pivot);
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  UiRect& SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return _sizeDelta; }
  UiRect& SetSizeDelta(Vec2 delta);

  /// From the lower left anchor to the lower left corner.
  Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
  /// From the upper right anchor to the upper right corner.
  Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  UiRect& SetOffsets(Vec2 min, Vec2 max);
  UiRect& SetOffsetMin(Vec2 min) { return SetOffsets(min, OffsetMax()); }
  UiRect& SetOffsetMax(Vec2 max) { return SetOffsets(OffsetMin(), max); }

  /// Around the pivot, in the object's own units.
  const Rect& LocalRect() const { return _rect; }
  Vec2 Size() const { return _rect.Size(); }
  float Width() const { return _rect.width; }
  float Height() const { return _rect.height; }
  /// Picks the size delta that gives this size with the present anchors.
  UiRect& SetSize(Vec2 size);
  UiRect& SetSize(Axis axis, float size);

  /// Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners() const;
  /// The upright bounds on the screen, in pixels.
  Rect ScreenRect() const { return ToScreen(_rect); }
  Rect ToScreen(const Rect& local) const;
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  Vec2 LocalToScreen(Vec2 localPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint, Padding padding = {}) const;

  /// Has the layout that this rectangle takes part in redone before the frame is drawn.
  void MarkLayoutDirty();
  /// Lays out this branch now, active or not.
  void RebuildLayoutNow();
  /// What the components on this object ask for: a text's extent, the sum of a group's children.
  float PreferredWidth() const;
  float PreferredHeight() const;

  /// The size has changed. Comes in the frame's layout step, once however often it changed.
  Event<> onResized;
  /// Something that this object's layout depends on has changed. Comes in the layout step.
  Event<> onLayoutDirty;

  void OnCreate() override;
  void OnAncestryChanged() override;
  void OnChildrenChanged() override;
  void OnPoseChanged() override;

 private:
  friend class LayoutQueue;

  Rect AnchorBox() const;
  void Refresh();

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _anchoredPosition{0};
  Vec2 _sizeDelta{100};
  Rect _rect;
  bool _movingOwner = false;
  uint8_t _queuedFor = 0;
};

/// Base of the components that need a rectangle on their object.
class UiComponent : public Component {
 public:
  /// Added to the object if it is missing.
  UiRect& Rectangle() const;

  void OnCreate() override { Rectangle(); }

 private:
  mutable Ref<UiRect> _rectangle;
};

}  // namespace hx
