#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

// Layout is redone before drawing, and only where something changed: all widths first, then all
// heights. After changing a public field of a live component, call `Rectangle().MarkLayoutDirty()`.

namespace hx {

/// The room that something asks for along one axis. A negative value is no opinion.
struct SizeWish {
  float min = -1;
  float preferred = -1;
  /// Its weight when spare room is shared out.
  float flexible = -1;
};

/// A component that has a say in the size of its object.
class LayoutSource {
 public:
  virtual SizeWish Wish(Axis axis) const = 0;

 protected:
  ~LayoutSource() = default;
};

/// The wishes of an object's components together, with no value left negative.
SizeWish WishOf(const Object& object, Axis axis);

/// Base of the components whose coming and going changes the layout.
class LayoutComponent : public UiComponent {
 public:
  void OnEnable() override { Rectangle().MarkLayoutDirty(); }
  void OnDisable() override { Rectangle().MarkLayoutDirty(); }
};

/// Overrides what the other components on its object ask for. Negative values leave that as it is.
class LayoutElement final : public LayoutComponent {
 public:
  LayoutElement& SetMin(Vec2 size) { return Set(_min, size); }
  LayoutElement& SetPreferred(Vec2 size) { return Set(_preferred, size); }
  LayoutElement& SetFlexible(Vec2 weights) { return Set(_flexible, weights); }
  /// Neither more nor less than this.
  LayoutElement& SetFixed(Vec2 size);
  /// The parent's group leaves this object alone.
  LayoutElement& SetIgnored(bool ignored);

  Vec2 Min() const { return _min; }
  Vec2 Preferred() const { return _preferred; }
  Vec2 Flexible() const { return _flexible; }
  bool IsIgnored() const { return _ignored; }

 private:
  LayoutElement& Set(Vec2& field, Vec2 value);

  Vec2 _min{-1};
  Vec2 _preferred{-1};
  Vec2 _flexible{-1};
  bool _ignored = false;
};

/// Gives its own rectangle the preferred size: `Add<SizeFitter>(SizeFitter::Height)`.
class SizeFitter final : public LayoutComponent {
 public:
  enum Fit { Width = 1, Height = 2, Both = 3 };

  explicit SizeFitter(Fit fit = Both) : _fit(fit) {}
  bool Fits(Axis axis) const { return _fit >> axis & 1; }

 private:
  Fit _fit;
};

/// Places its active children, anchoring them to its upper left corner.
class LayoutGroup : public LayoutComponent, public LayoutSource {
 public:
  virtual void Arrange(Axis axis) = 0;

 protected:
  /// The children that take part. Valid until the next call.
  const std::vector<UiRect*>& Members() const;
  /// `start` counts from the left or the top edge.
  static void PlaceMember(UiRect& member, Axis axis, float start, float size);

 private:
  mutable std::vector<UiRect*> _members;
};

struct LineSettings {
  float spacing = 0;
  Padding padding;
  Align align = Align::Center;
  /// Whether children get the size that they ask for. If not, they keep the one they were given.
  bool controlWidth = false;
  bool controlHeight = false;
  /// Whether every child takes a share of the spare room. Across the line, that is all of it.
  bool expandWidth = false;
  bool expandHeight = false;
};

/// Children in one line; see `HorizontalLayout` and `VerticalLayout`.
class LineLayout : public LayoutGroup {
 public:
  LineSettings settings;

  SizeWish Wish(Axis axis) const override;
  void Arrange(Axis axis) override;

 protected:
  LineLayout(Axis along, const LineSettings& initial) : settings(initial), _along(along) {}

 private:
  bool Controls(Axis axis) const;
  SizeWish MemberWish(const UiRect& member, Axis axis) const;

  Axis _along;
};

/// Left to right: `Add<HorizontalLayout>(LineSettings{.spacing = 16, .controlWidth = true})`.
class HorizontalLayout final : public LineLayout {
 public:
  explicit HorizontalLayout(const LineSettings& initial = {}) : LineLayout(kHorizontal, initial) {}
};

/// Top to bottom.
class VerticalLayout final : public LineLayout {
 public:
  explicit VerticalLayout(const LineSettings& initial = {}) : LineLayout(kVertical, initial) {}
};

struct GridSettings {
  Vec2 cellSize{100};
  Vec2 spacing{0};
  /// 0 for as many as fit.
  int columns = 0;
  Padding padding;
  Align align = Align::Top;
};

/// Equal cells, row by row from the upper left.
class GridLayout final : public LayoutGroup {
 public:
  explicit GridLayout(const GridSettings& initial = {}) : settings(initial) {}

  GridSettings settings;

  SizeWish Wish(Axis axis) const override;
  void Arrange(Axis axis) override;

 private:
  int Columns(int members) const;
  Vec2 Extent(int members) const;
};

}  // namespace hx
