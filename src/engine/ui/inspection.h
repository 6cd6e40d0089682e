#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

// What a player sees of the UI, for scripts and tests. See also `EventSystem::HitTest`.

namespace hx {

struct VisibleLabel {
  Ref<Object> object;
  /// Without tags.
  std::string text;
  /// The part of the text itself that is on the screen and inside its masks, in pixels.
  Rect screenRect;
  /// The text is larger than its box.
  bool overflows = false;
  /// No font has one of its characters, or an inline sprite is not set.
  bool lacksGlyph = false;
  /// The share of it that shows through what is drawn over its middle, from 0 to 1.
  float shown = 1;
  /// It is marked as the title of what it belongs to (`Label::SetTitle`).
  bool isTitle = false;
};

/// A control that is drawn, with what the pointer and the eye get of it.
struct VisibleControl {
  Ref<Object> object;
  /// Its own rectangle, cut by its masks but not by the edges of the screen, in pixels.
  Rect screenRect;
  /// The share of it that shows through what is drawn over its middle, from 0 to 1.
  float shown = 1;
};

/// The labels that are active, not empty, not faded out and not masked away, back to front. One may
/// still lie behind something else. What shows of each is reckoned as if the branch of `unseen`,
/// when given, were not drawn: for what a notice passing over the screen may cover.
std::vector<VisibleLabel> VisibleLabels(const Object* unseen = nullptr);

struct VisibleGraphic {
  Ref<Object> object;
  /// The part of its rectangle that is on the screen and inside its masks, in pixels.
  Rect screenRect;
};

/// The graphics, labels included, that are active, not faded out and not masked away, back to
/// front: for comparing where things are drawn in one state of the screen and in another.
std::vector<VisibleGraphic> VisibleGraphics();

/// The active controls whose graphics are neither faded out nor masked away, back to front; with
/// `unseen` as for `VisibleLabels`.
std::vector<VisibleControl> VisibleControls(const Object* unseen = nullptr);

/// The upright screen bounds of the graphics at and below an object that are neither faded out nor
/// masked away; of no size when there are none.
Rect VisibleBounds(const Object& object);

/// Whether a press at this point would go to `object`: to a graphic in its branch, or to the
/// control that it is a part of.
bool PressReaches(Vec2 screenPoint, const Object& object);

}  // namespace hx
