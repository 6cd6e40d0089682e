/*
 * Works out how much room objects ask for, and places the members of lines and grids. WishOf
 * merges what the components of one object want; a line joins the wishes of its members, and since
 * a group is itself a layout source, nested groups are asked in turn. Arrange then hands out the
 * room along one axis. Heights can depend on widths, so the horizontal axis has to be arranged
 * first.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/enabled.h"

namespace hx {
namespace {

float LeadingPadding(const Padding& padding, Axis axis) {
  return axis == kHorizontal ? padding.left : padding.top;
}

/// The share of the spare room that goes to the left of the children, or above them.
float LeadingShare(Align align, Axis axis) {
  // Vertical shares count from the bottom, but children are placed from the top, so the share is
  // turned round.
  return axis == kHorizontal ? ToShares(align).x : 1 - ToShares(align).y;
}

}  // namespace

SizeWish WishOf(const Object& object, Axis axis) {
  SizeWish wish{0, 0, 0};
  for (const Component* component : object.Components()) {
    const auto* source = dynamic_cast<const LayoutSource*>(component);
    if (!source || !component->IsEnabled()) continue;
    const SizeWish own = source->Wish(axis);
    wish = {std::max(wish.min, own.min), std::max(wish.preferred, own.preferred),
            std::max(wish.flexible, own.flexible)};
  }
  if (const auto* element = GetEnabled<LayoutElement>(object)) {
    if (element->Min()[axis] >= 0) wish.min = element->Min()[axis];
    if (element->Preferred()[axis] >= 0) wish.preferred = element->Preferred()[axis];
    if (element->Flexible()[axis] >= 0) wish.flexible = element->Flexible()[axis];
  }
  // An override may leave the minimum above the preferred size: with 50 and 30, preferred becomes
  // 50.
  wish.preferred = std::max(wish.preferred, wish.min);
  return wish;
}

LayoutElement& LayoutElement::Set(Vec2& field, Vec2 value) {
  if (std::exchange(field, value) != value) Rectangle().MarkLayoutDirty();
  return *this;
}

LayoutElement& LayoutElement::SetFixed(Vec2 size) {
  // A negative axis stays without opinion: (120, -1) gives the weights (0, -1), so only the width
  // is fixed.
  return SetMin(size).SetPreferred(size).SetFlexible(glm::min(size, 0.0f));
}

LayoutElement& LayoutElement::SetIgnored(bool ignored) {
  if (std::exchange(_ignored, ignored) != ignored) Rectangle().MarkLayoutDirty();
  return *this;
}

const std::vector<UiRect*>& LayoutGroup::Members() const {
  _members.clear();
  for (Object* child : Owner().Children()) {
    if (!child->IsActiveSelf()) continue;
    const auto* element = GetEnabled<LayoutElement>(*child);
    if (element && element->IsIgnored()) continue;
    if (const Ref<UiRect> rect = child->Get<UiRect>()) _members.push_back(rect.Get());
  }
  return _members;
}

void LayoutGroup::PlaceMember(UiRect& member, Axis axis, float start, float size) {
  const Vec2 corner = ToShares(Align::TopLeft);
  Vec2 position = member.AnchoredPosition();
  // Up is positive, so distances from the top are negated. With start 10, size 100 and the pivot
  // in the middle, x is 60 and y is -60.
  position[axis] = axis == kHorizontal ? start + size * member.Pivot().x
                                       : -start - size * (1 - member.Pivot().y);
  Vec2 newSize = member.Size();
  newSize[axis] = size;
  member.SetAnchors(corner, corner).SetSizeDelta(newSize).SetAnchoredPosition(position);
}

bool LineLayout::Controls(Axis axis) const {
  return axis == kHorizontal ? settings.controlWidth : settings.controlHeight;
}

SizeWish LineLayout::MemberWish(const UiRect& member, Axis axis) const {
  const auto* fitter = GetEnabled<SizeFitter>(member.Owner());
  const bool fitsItself = fitter && fitter->Fits(axis);
  // Without control, the present size is both minimum and preferred, so the line does not squeeze
  // the member.
  SizeWish wish{member.Size()[axis], member.Size()[axis], 0};
  if (Controls(axis) || fitsItself) wish = WishOf(member.Owner(), axis);
  if (fitsItself) wish = {wish.preferred, wish.preferred, 0};
  if (axis == kHorizontal ? settings.expandWidth : settings.expandHeight) {
    wish.flexible = std::max(wish.flexible, 1.0f);
  }
  return wish;
}

SizeWish LineLayout::Wish(Axis axis) const {
  const std::vector<UiRect*>& members = Members();
  const auto join = [&](float a, float b) { return axis == _along ? a + b : std::max(a, b); };
  SizeWish total{0, 0, 0};
  for (const UiRect* member : members) {
    const SizeWish wish = MemberWish(*member, axis);
    total = {join(total.min, wish.min), join(total.preferred, wish.preferred),
             join(total.flexible, wish.flexible)};
  }
  float fixed = settings.padding.Total()[axis];
  // Three members have two gaps. The check for empty also keeps the unsigned size() - 1 from
  // wrapping round.
  if (axis == _along && !members.empty()) fixed += settings.spacing * (members.size() - 1);
  return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LineLayout::Arrange(Axis axis) {
  const float room = Rectangle().Size()[axis];
  const float share = LeadingShare(settings.align, axis);
  float start = LeadingPadding(settings.padding, axis);
  const auto placeInCell = [&](UiRect& member, const SizeWish& wish, float cell) {
    // Only a controlled member with a weight fills its cell. Others keep their preferred size and
    // are aligned within it: 40 in a cell of 100 with a share of 0.5 starts 30 further on.
    const float wanted = wish.flexible > 0 && Controls(axis) ? cell : wish.preferred;
    const float size = std::max(wish.min, std::min(cell, wanted));
    PlaceMember(member, axis, start + (cell - size) * share, size);
  };

  if (axis != _along) {
    const float cell = room - settings.padding.Total()[axis];
    for (UiRect* member : Members()) placeInCell(*member, MemberWish(*member, axis), cell);
    return;
  }

  const SizeWish total = Wish(axis);
  const float spare = std::max(0.0f, room - total.preferred);
  const float sparePerWeight = total.flexible > 0 ? spare / total.flexible : 0;
  const float growth = InverseLerp(total.min, total.preferred, room);
  // Without weights no cell takes the spare room, so it shifts the whole line; with weights the
  // cells use it up.
  if (total.flexible == 0) start += spare * share;
  for (UiRect* member : Members()) {
    const SizeWish wish = MemberWish(*member, axis);
    // Short of room, cells lie between minimum and preferred. With 60 to spare, weights of 1 and 2
    // add 20 and 40.
    const float cell = Lerp(wish.min, wish.preferred, growth) + wish.flexible * sparePerWeight;
    placeInCell(*member, wish, cell);
    start += cell + settings.spacing;
  }
}

int GridLayout::Columns(int members) const {
  if (settings.columns > 0) return settings.columns;
  constexpr float kSlack = 0.01f;
  // The last column needs no gap after it, so one spacing is added: without padding, width 320,
  // cells of 100 and spacing 10 give 330.01 / 110, three columns. The slack keeps a rounding error
  // from costing a column.
  const float room = Rectangle().Width() - settings.padding.Total().x + settings.spacing.x + kSlack;
  const float step = std::max(1.0f, settings.cellSize.x + settings.spacing.x);
  return std::max(1, std::min(members, static_cast<int>(room / step)));
}

Vec2 GridLayout::Extent(int members) const {
  const int columns = Columns(members);
  // Rows are rounded up: 7 members in 3 columns take (7 + 2) / 3 = 3.
  const Vec2 cells(std::min(columns, members), (members + columns - 1) / columns);
  return cells * settings.cellSize + glm::max(cells - 1.0f, 0.0f) * settings.spacing +
         settings.padding.Total();
}

SizeWish GridLayout::Wish(Axis axis) const {
  const float extent = Extent(static_cast<int>(Members().size()))[axis];
  const bool canNarrow = axis == kHorizontal && settings.columns <= 0;
  return {canNarrow ? settings.cellSize.x + settings.padding.Total().x : extent, extent};
}

void GridLayout::Arrange(Axis axis) {
  const std::vector<UiRect*>& members = Members();
  const int count = static_cast<int>(members.size());
  const int columns = Columns(count);
  // The grid is aligned as one block, so a last row that is not full still starts at the left.
  const float spare = Rectangle().Size()[axis] - Extent(count)[axis];
  const float start =
      LeadingPadding(settings.padding, axis) + spare * LeadingShare(settings.align, axis);
  const float size = settings.cellSize[axis];
  for (int i = 0; i < count; ++i) {
    const int cell = axis == kHorizontal ? i % columns : i / columns;
    PlaceMember(*members[i], axis, start + cell * (size + settings.spacing[axis]), size);
  }
}

}  // namespace hx
