#include "engine/ui/inspection.h"

#include "base/text.h"
#include "engine/ui/label.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/ui_system.h"

namespace hx {
namespace {

constexpr float kFaintestSeen = 0.02f;

bool HasArea(const Rect& rect) { return rect.width > 0 && rect.height > 0; }

}  // namespace

std::vector<VisibleLabel> VisibleLabels() {
  std::vector<VisibleLabel> labels;
  DrawOrder& order = UiSystem::Current().drawOrder;
  for (const DrawOrder::Entry& entry : order.Resolve()) {
    const auto* label = dynamic_cast<const Label*>(entry.graphic);
    const DrawOrder::Scope& scope = order.ScopeOf(entry);
    if (!label || IsBlank(label->Text()) || label->GetColor().a * scope.alpha < kFaintestSeen) {
      continue;
    }
    const TextBlock& block = label->Block();
    const Rect seen = Intersection(label->Rectangle().ToScreen(block.Bounds()), scope.clip);
    if (!HasArea(seen)) continue;
    labels.push_back(
        {label->Owner(), label->PlainText(), seen, block.Overflows(), block.LacksGlyph()});
  }
  return labels;
}

std::vector<VisibleGraphic> VisibleGraphics() {
  std::vector<VisibleGraphic> graphics;
  DrawOrder& order = UiSystem::Current().drawOrder;
  for (const DrawOrder::Entry& entry : order.Resolve()) {
    const DrawOrder::Scope& scope = order.ScopeOf(entry);
    if (entry.graphic->GetColor().a * scope.alpha < kFaintestSeen) continue;
    const Rect seen = Intersection(entry.graphic->Rectangle().ScreenRect(), scope.clip);
    if (HasArea(seen)) graphics.push_back({entry.graphic->Owner(), seen});
  }
  return graphics;
}

Rect VisibleBounds(const Object& object) {
  Rect bounds;
  DrawOrder& order = UiSystem::Current().drawOrder;
  for (const DrawOrder::Entry& entry : order.Resolve()) {
    const DrawOrder::Scope& scope = order.ScopeOf(entry);
    if (scope.alpha < kFaintestSeen || !entry.graphic->Owner().IsWithin(object)) continue;
    const Rect seen = Intersection(entry.graphic->Rectangle().ScreenRect(), scope.clip);
    if (!HasArea(seen)) continue;
    if (!HasArea(bounds)) bounds = seen;
    bounds =
        Rect::FromCorners(glm::min(bounds.Min(), seen.Min()), glm::max(bounds.Max(), seen.Max()));
  }
  return bounds;
}

bool PressReaches(Vec2 screenPoint, const Object& object) {
  const Ref<Object> hit = EventSystem::HitTest(screenPoint);
  if (!hit) return false;
  const Ref<Object> target = PointerRouter::PressTargetOf(hit);
  return hit->IsWithin(object) || object.IsWithin(*hit) || (target && object.IsWithin(*target));
}

}  // namespace hx
