/*
 * Turns short descriptions of a place into anchors, position and size. `At` does the sums for
 * fixed sizes, and `Sized` and `Strip` build on it; `Box` makes a child and has `Put` apply the
 * result.
 */
#include "content/style/spot.h"

#include "engine/ui/layout.h"

using namespace hx;

namespace content::style {

Spot At(Align place, Vec2 offset, Vec2 size) {
  const Vec2 shares = ToShares(place);
  // The pivot stays in the middle, so half the size is added inwards: 200 wide at the right with
  // an offset of -4 gives -4 - 100 = -104, and the right edge ends 4 inside the parent.
  return {shares, shares, Vec2(0.5f), offset + (Vec2(0.5f) - shares) * size, size};
}

Spot Sized(Vec2 size) { return At(Align::Center, {0, 0}, size); }

Spot Inset(Padding margin) {
  return {.position = Vec2(margin.left - margin.right, margin.bottom - margin.top) / 2.0f,
          .sizeDelta = -margin.Total()};
}

Spot Strip(Align edge, float distance, float height, float side) {
  Spot spot = At(edge, {0, edge == Align::Top ? -distance : distance}, {-2 * side, height});
  // With anchors on both sides, the size delta is added to the parent's width: a `side` of 26
  // makes the strip 52 narrower.
  spot.anchorMin.x = 0;
  spot.anchorMax.x = 1;
  return spot;
}

UiRect& Put(UiRect& rect, const Spot& spot) {
  return rect.SetAnchors(spot.anchorMin, spot.anchorMax)
      .SetPivot(spot.pivot)
      .SetSizeDelta(spot.sizeDelta)
      .SetAnchoredPosition(spot.position);
}

UiRect& Box(UiRect& parent, std::string name, const Spot& spot) {
  return Put(parent.AddChild(std::move(name)), spot);
}

UiRect& Unmanaged(UiRect& rect) {
  rect.Owner().GetOrAdd<LayoutElement>().SetIgnored(true);
  return rect;
}

UiRect& Row(UiRect& parent, std::string name, const Spot& spot, float spacing) {
  UiRect& row = Box(parent, std::move(name), spot);
  row.Add<HorizontalLayout>(LineSettings{.spacing = spacing});
  return row;
}

UiRect& Column(UiRect& parent, std::string name, const Spot& spot, float spacing) {
  UiRect& column = Box(parent, std::move(name), spot);
  column.Add<VerticalLayout>(LineSettings{.spacing = spacing});
  return column;
}

}  // namespace content::style
