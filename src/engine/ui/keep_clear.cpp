#include "engine/ui/keep_clear.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/visibility.h"

namespace hx {
namespace {

using Visibility::kInUse;
/// Room left between a notice and what it keeps clear of, as a share of the screen's shorter side.
constexpr float kGapShare = 0.01f;
/// The steps of the search, as shares of the notice's height.
constexpr float kStepShare = 0.25f;

std::vector<KeepClear*>& EnabledList() {
  // Never destroyed: an engine held by a static may disable its notices after this would be.
  static auto& enabled = *new std::vector<KeepClear*>;
  return enabled;
}

/// A veil, a blocker or a "tap anywhere" area takes input over most of the screen without being
/// in the way of anything.
bool IsBackground(const Rect& rect) {
  const Vec2 size = Screen::Current().Size();
  return rect.width * rect.height >= KeepClear::kBackgroundShare * size.x * size.y;
}

Rect Grown(const Rect& rect, float by) {
  return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

bool IsFree(const Rect& place, const std::vector<Rect>& inUse) {
  return std::ranges::none_of(inUse, [&](const Rect& rect) { return rect.Overlaps(place); });
}

}  // namespace

const std::vector<KeepClear*>& KeepClear::Enabled() { return EnabledList(); }

std::vector<Rect> KeepClear::InUseUnder(const Object& notice, const Rect& place) {
  std::vector<Rect> found;
  const auto add = [&](const Object& object, const Rect& rect, float shown) {
    if (shown >= kInUse && !object.IsWithin(notice) && !IsBackground(rect) && rect.Overlaps(place))
      found.push_back(rect);
  };
  // A text's whole box, as a title's ribbon holds it, and not only the letters.
  for (const VisibleLabel& label : VisibleLabels(&notice)) {
    add(*label.object, label.object->Get<UiRect>()->ScreenRect(), label.shown);
  }
  for (const VisibleControl& control : VisibleControls(&notice)) {
    add(*control.object, control.screenRect, control.shown);
  }
  return found;
}

void KeepClear::OnEnable() {
  EnabledList().push_back(this);
  _ownPosition = Rectangle().AnchoredPosition();
  _offset = Vec2(0);
}

void KeepClear::OnDisable() {
  std::erase(EnabledList(), this);
  MoveBy(Vec2(0));
}

Rect KeepClear::PlaceAt(Vec2 offset) const {
  const Rect own = Rectangle().ScreenRect();
  const Vec2 size = notice ? notice->ScreenRect().Size() : own.Size();
  const Vec2 pivot = own.Min() + own.Size() * Rectangle().Pivot() - _offset + offset;
  return {pivot.x - size.x * Rectangle().Pivot().x, pivot.y - size.y * Rectangle().Pivot().y,
          size.x, size.y};
}

void KeepClear::OnLateFrame() {
  if (notice) Rectangle().SetSize(notice->Size());
  const Rect screen = Rect::FromCorners(Vec2(0), Screen::Current().Size());
  const float gap = kGapShare * std::min(screen.width, screen.height);
  std::vector<Rect> inUse = InUseUnder(Owner(), screen);
  for (Rect& rect : inUse) rect = Grown(rect, gap);
  if (IsFree(PlaceAt(Vec2(0)), inUse)) return MoveBy(Vec2(0));
  if (IsFree(PlaceAt(_offset), inUse)) return;
  MoveBy(NearestFreeOffset(inUse));
}

Vec2 KeepClear::NearestFreeOffset(const std::vector<Rect>& inUse) const {
  const Rect screen = Screen::Current().SafeArea();
  const Rect home = PlaceAt(Vec2(0));
  const float step = std::max(1.0f, kStepShare * home.height);
  // Beside the middle, then against either edge of the screen.
  const float across[] = {0, screen.x - home.x, screen.Max().x - home.Max().x};
  std::optional<Vec2> best;
  for (float dy = screen.y - home.y; home.y + dy + home.height <= screen.Max().y; dy += step) {
    for (const float dx : across) {
      const Vec2 offset(dx, dy);
      if (!IsFree(PlaceAt(offset), inUse)) continue;
      if (!best || std::abs(dy) + std::abs(dx) < std::abs(best->y) + std::abs(best->x)) {
        best = offset;
      }
    }
  }
  // With no room anywhere it stays where it belongs.
  return best.value_or(Vec2(0));
}

void KeepClear::MoveBy(Vec2 offset) {
  if (offset == _offset) return;
  _offset = offset;
  UiRect& rect = Rectangle();
  const Rect own = rect.ScreenRect();
  const Vec2 unitsPerPixel = rect.Size() / glm::max(own.Size(), Vec2(1e-3f));
  rect.SetAnchoredPosition(_ownPosition + offset * unitsPerPixel);
}

}  // namespace hx
