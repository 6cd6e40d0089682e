/*
 * Reports what can be seen of the UI by walking the resolved draw order, back to front. Each
 * entry's scope gives the clip and the alpha it is drawn with; what is too faint or has no area
 * left inside the clip is passed over. For labels and controls, `ShareShown` then goes through the
 * entries after theirs to find what covers them. `PressReaches` asks the event system's hit test
 * instead, since what is seen and what takes the pointer can differ.
 */
#include "engine/ui/inspection.h"

#include <algorithm>

#include "base/text.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/visibility.h"

namespace hx {
namespace {

using Visibility::kFaintestSeen;

bool HasArea(const Rect& rect) { return rect.width > 0 && rect.height > 0; }

/// The share of what lies at `point` that shows through the pictures drawn after `first`, apart
/// from those in the branch of `own` or of `unseen`. Texts over texts hide little, so only
/// pictures count.
float ShareShown(std::span<const DrawOrder::Entry> entries, size_t first, const Object& own,
                 const Object* unseen, Vec2 point) {
  const DrawOrder& order = UiSystem::Current().drawOrder;
  float shown = 1;
  for (size_t i = first + 1; i < entries.size(); ++i) {
    const auto* image = dynamic_cast<const Image*>(entries[i].graphic);
    // Pictures in the object's own branch are part of it and do not cover it.
    if (!image || image->Owner().IsWithin(own)) continue;
    if (unseen && image->Owner().IsWithin(*unseen)) continue;
    const DrawOrder::Scope& scope = order.ScopeOf(entries[i]);
    if (!scope.clip.Contains(point) || !image->Rectangle().ContainsScreenPoint(point)) continue;
    // Covers multiply: pictures of alpha 0.5 and 0.4 over the point leave 0.5 * 0.6 = 0.3. Their
    // whole rectangles count, whatever their sprites look like.
    shown *= 1 - Clamp01(image->GetColor().a * scope.alpha);
  }
  return shown;
}

/// The rectangle cut by the masks above `object`, however far they reach past the screen.
Rect MaskedRect(const Object& object, Rect rect) {
  // Starts at the object itself, so a mask of its own cuts it too.
  for (Ref<const Object> above = &object; above; above = above->Parent()) {
    const Ref<RectMask> mask = above->Get<RectMask>();
    if (mask && mask->IsActiveAndEnabled())
      rect = Intersection(rect, mask->Rectangle().ScreenRect());
  }
  return rect;
}

}  // namespace

std::vector<VisibleLabel> VisibleLabels(const Object* unseen) {
  std::vector<VisibleLabel> labels;
  DrawOrder& order = UiSystem::Current().drawOrder;
  const std::span<const DrawOrder::Entry> entries = order.Resolve();
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto* label = dynamic_cast<const Label*>(entries[i].graphic);
    const DrawOrder::Scope& scope = order.ScopeOf(entries[i]);
    if (!label || IsBlank(label->Text()) || label->GetColor().a * scope.alpha < kFaintestSeen) {
      continue;
    }
    const TextBlock& block = label->Block();
    // Measures the text and not the label's box, so letters that run over the box count as far as
    // the clip lets them.
    const Rect seen = Intersection(label->Rectangle().ToScreen(block.Bounds()), scope.clip);
    if (!HasArea(seen)) continue;
    labels.push_back(
        {label->Owner(), label->PlainText(), seen, block.Overflows(), block.LacksGlyph(),
         ShareShown(entries, i, label->Owner(), unseen, seen.Center()), label->IsTitle()});
  }
  return labels;
}

std::vector<VisibleGraphic> VisibleGraphics() {
  std::vector<VisibleGraphic> graphics;
  DrawOrder& order = UiSystem::Current().drawOrder;
  for (const DrawOrder::Entry& entry : order.Resolve()) {
    const DrawOrder::Scope& scope = order.ScopeOf(entry);
    // The graphic's own alpha counts here, so a clear one that only catches the pointer is left
    // out.
    if (entry.graphic->GetColor().a * scope.alpha < kFaintestSeen) continue;
    const Rect seen = Intersection(entry.graphic->Rectangle().ScreenRect(), scope.clip);
    if (HasArea(seen)) graphics.push_back({entry.graphic->Owner(), seen});
  }
  return graphics;
}

std::vector<VisibleControl> VisibleControls(const Object* unseen) {
  std::vector<VisibleControl> controls;
  DrawOrder& order = UiSystem::Current().drawOrder;
  const std::span<const DrawOrder::Entry> entries = order.Resolve();
  std::vector<const Object*> seen;
  for (size_t i = 0; i < entries.size(); ++i) {
    const DrawOrder::Scope& scope = order.ScopeOf(entries[i]);
    // Only the scope's alpha is tested, not the graphic's colour: a control whose graphic is clear
    // can still be used, and is listed.
    if (scope.alpha < kFaintestSeen ||
        !HasArea(Intersection(entries[i].graphic->Rectangle().ScreenRect(), scope.clip)))
      continue;
    // The first graphic drawn of a control stands for it: the rest lie over it.
    const Ref<Control> control = entries[i].graphic->Owner().GetInParents<Control>();
    if (!control || !control->IsActiveAndEnabled()) continue;
    const Object& object = control->Owner();
    if (std::ranges::find(seen, &object) != seen.end()) continue;
    // Noted before the test of the masked rectangle, so a control is judged once, at its first
    // graphic that passes the tests above.
    seen.push_back(&object);
    const Rect rect = MaskedRect(object, control->Rectangle().ScreenRect());
    if (!HasArea(rect)) continue;
    controls.push_back(
        {control->Owner(), rect, ShareShown(entries, i, object, unseen, rect.Center())});
  }
  return controls;
}

Rect VisibleBounds(const Object& object) {
  Rect bounds;
  DrawOrder& order = UiSystem::Current().drawOrder;
  for (const DrawOrder::Entry& entry : order.Resolve()) {
    const DrawOrder::Scope& scope = order.ScopeOf(entry);
    if (scope.alpha < kFaintestSeen || !entry.graphic->Owner().IsWithin(object)) continue;
    const Rect seen = Intersection(entry.graphic->Rectangle().ScreenRect(), scope.clip);
    if (!HasArea(seen)) continue;
    // The first rectangle replaces the empty bounds. Joined to them, one of 50 by 20 at (300, 200)
    // would give bounds that reach back to the empty rectangle's own corner.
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
  // The hit may lie in the object's branch, or the object may be a part of what was hit or of the
  // control that takes the press. So a button's label is reached by a press on a background beside
  // it in the tree: neither holds the other, but the button holds both.
  return hit->IsWithin(object) || object.IsWithin(*hit) || (target && object.IsWithin(*target));
}

}  // namespace hx
