#pragma once

#include "engine/ui/ui_rect.h"

namespace content::style {

/// Where a widget goes in its parent. Make one with `At`, `Sized`, `Inset` or `Strip`.
struct Spot {
  hx::Vec2 anchorMin{0};
  hx::Vec2 anchorMax{1};
  hx::Vec2 pivot{0.5f};
  hx::Vec2 position{0};
  hx::Vec2 sizeDelta{0};
};

/// A fixed size, `offset` away from one of the parent's nine places. Y points up.
Spot At(hx::Align place, hx::Vec2 offset, hx::Vec2 size);
/// A fixed size in the middle; also for the members of a row, a column or a popup.
Spot Sized(hx::Vec2 size);
/// All of the parent but a margin.
Spot Inset(hx::Padding margin = {});
/// As wide as the parent less `side` on either hand, `distance` in from its `Top` or `Bottom`.
Spot Strip(hx::Align edge, float distance, float height, float side = 0);

/// Puts a rectangle on a spot. It scales and turns about its middle.
hx::UiRect& Put(hx::UiRect& rect, const Spot& spot);
/// An empty child.
hx::UiRect& Box(hx::UiRect& parent, std::string name, const Spot& spot = {});
/// Keeps the layout of its parent from moving a rectangle.
hx::UiRect& Unmanaged(hx::UiRect& rect);

/// Children side by side, centred, each with the size it was given. Hidden ones leave no gap.
hx::UiRect& Row(hx::UiRect& parent, std::string name, const Spot& spot, float spacing);
/// The same from top to bottom.
hx::UiRect& Column(hx::UiRect& parent, std::string name, const Spot& spot, float spacing);

}  // namespace content::style
