/*
 * Turns a text or a path into a point on the screen where a press lands on the object meant. Label
 * and object searches both end in PointReaching, which accepts a point once PressReaches confirms
 * it. A match that is covered at every probed point is therefore passed over, and the search goes
 * on to the next candidate.
 */
#include "drive/targets.h"

#include <algorithm>

#include "base/text.h"
#include "engine/scene/find.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui_rect.h"

namespace drive {

using namespace hx;

namespace {

std::optional<Vec2> PointReaching(const Object& object, const Rect& bounds) {
  if (bounds.width <= 0 || bounds.height <= 0) return std::nullopt;
  // The middle may lie under something else, as a backdrop's does under its card.
  for (const Vec2& share :
       {Vec2(0.5f), Vec2(0.5f, 0.1f), Vec2(0.5f, 0.9f), Vec2(0.1f, 0.5f), Vec2(0.9f, 0.5f)}) {
    // For bounds at 100,200 of size 300x100, the share 0.5,0.1 gives the point 250,210.
    const Vec2 point = bounds.Min() + bounds.Size() * share;
    if (PressReaches(point, object)) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> FindLabel(std::string_view text, bool exactly) {
  const std::vector<VisibleLabel> labels = VisibleLabels();
  // Goes from the last label to the first, so among labels with the same text the last reachable
  // one wins.
  for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
    if (exactly ? label->text != text : !Contains(label->text, text)) continue;
    if (const auto point = PointReaching(*label->object, label->screenRect)) return point;
  }
  return std::nullopt;
}

/// Whether the names of `path` occur, in order, on the way down to `object`, which has the last.
bool Matches(const Object& object, std::vector<std::string> path) {
  if (object.Name() != path.back()) return false;
  // Starts at the object itself, which uses up the last name. Names in between are skipped:
  // "Shop/Close" matches a Close inside a Panel inside Shop.
  for (Ref<const Object> above = &object; above && !path.empty(); above = above->Parent()) {
    if (above->Name() == path.back()) path.pop_back();
  }
  return path.empty();
}

std::optional<Vec2> FindObject(std::string_view path) {
  const std::vector<std::string> names = Split(path, '/');
  for (const Ref<UiRect>& rect : FindAll<UiRect>()) {
    if (!Matches(rect->Owner(), names)) continue;
    if (const auto point = PressPointOf(rect->Owner())) return point;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> PressPointOf(const Object& object) {
  if (const auto point = PointReaching(object, VisibleBounds(object))) return point;
  // An area that takes presses need not show anything.
  const Ref<UiRect> rect = object.Get<UiRect>();
  return rect ? PointReaching(object, rect->ScreenRect()) : std::nullopt;
}

bool IsTextShown(std::string_view text) {
  return std::ranges::any_of(VisibleLabels(),
                             [&](const auto& label) { return Contains(label.text, text); });
}

std::optional<Vec2> FindExactPressPoint(std::string_view target) {
  if (const auto point = FindLabel(target, /*exactly=*/true)) return point;
  return FindObject(target);
}

// A partial match comes last, so that "Play" does not settle on "Play again" while an exact label
// or object can be pressed.
std::optional<Vec2> FindPressPoint(std::string_view target) {
  if (const auto point = FindExactPressPoint(target)) return point;
  return FindLabel(target, /*exactly=*/false);
}

}  // namespace drive
