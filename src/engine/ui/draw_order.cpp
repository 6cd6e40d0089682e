/*
 * Flattens the trees of the enabled canvases into one list of graphics, each with the index of its
 * scope. `Rebuild` sorts the canvases and walks their trees after a change, while `Resolve` works
 * out the scope values anew on each call, since fades and rectangles change without marking the
 * order stale. `HitTest` reads the same list from its end, so what is drawn last is hit first.
 */
#include "engine/ui/draw_order.h"

#include <algorithm>
#include <tuple>

#include "engine/render/screen.h"
#include "engine/ui/enabled.h"

namespace hx {
namespace {

bool SortsItself(const Canvas& canvas) { return canvas.OverridesSorting() || canvas.IsRoot(); }

// Compares from left to right: the sort order counts only between canvases alike in overlay, root
// mode and layer.
bool IsBehind(const Canvas* a, const Canvas* b) {
  const auto key = [](const Canvas* canvas) {
    return std::tuple(canvas->Owner().IsOverlay(), canvas->Root().Mode(), canvas->SortingLayer(),
                      canvas->SortOrder());
  };
  return key(a) < key(b);
}

}  // namespace

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  // Raising the far corner to at least `min` keeps the size from going negative: spans 0 to 10 and
  // 20 to 30 give 20 to 20.
  return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

void DrawOrder::Add(Canvas& canvas) {
  _canvases.push_back(&canvas);
  MarkStale();
}

void DrawOrder::Remove(Canvas& canvas) {
  std::erase(_canvases, &canvas);
  MarkStale();
}

// A scope is appended after its parent, so parents have lower indices. `Resolve` relies on this to
// finish them in one pass.
int DrawOrder::Open(const ScopeNode& node) {
  _scopes.push_back(node);
  return static_cast<int>(_scopes.size()) - 1;
}

void DrawOrder::Rebuild() {
  _sorted.clear();
  for (Canvas* canvas : _canvases) {
    if (!SortsItself(*canvas)) continue;
    // `upper_bound` places a canvas after its equals, so ties are drawn in the order in which the
    // canvases were enabled.
    _sorted.insert(std::upper_bound(_sorted.begin(), _sorted.end(), canvas, IsBehind), canvas);
  }
  _scopes.clear();
  _entries.clear();
  for (const Canvas* canvas : _sorted) {
    int scope = Open({.canvas = canvas});
    // A canvas that sorts itself escapes the masks above it, but fades with the groups.
    for (Ref<Object> above = canvas->Owner().Parent(); above; above = above->Parent()) {
      const auto* group = GetEnabled<CanvasGroup>(*above);
      if (group) scope = Open({.parent = scope, .group = group});
    }
    Visit(canvas->Owner(), scope);
  }
}

// An object's graphics come before its children's and so lie behind them. `scope` is passed by
// value, so a group or mask opened here does not reach the siblings.
void DrawOrder::Visit(const Object& object, int scope) {
  if (const auto* group = GetEnabled<CanvasGroup>(object)) {
    scope = Open({.parent = scope, .group = group});
  }
  if (const auto* mask = GetEnabled<RectMask>(object)) {
    scope = Open({.parent = scope, .mask = mask});
  }
  for (Component* component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component);
    if (graphic && graphic->IsActiveAndEnabled()) _entries.push_back({graphic, scope});
  }
  for (const Object* child : object.Children()) {
    if (!child->IsActive()) continue;
    const Ref<Canvas> nested = child->Get<Canvas>();
    // A nested canvas that overrides the sorting is left out, as `Rebuild` visits it by itself; a
    // disabled one hides its whole branch.
    if (!nested || (nested->IsEnabled() && !nested->OverridesSorting())) Visit(*child, scope);
  }
}

std::span<const DrawOrder::Entry> DrawOrder::Resolve() {
  if (std::exchange(_stale, false)) Rebuild();
  for (ScopeNode& node : _scopes) {
    Scope& scope = node.value;
    if (node.canvas) {
      scope.clip = Rect::FromCorners(Vec2(0), Screen::Current().Size());
      scope.canvasScale = node.canvas->ScaleFactor();
      continue;
    }
    // Starting from the parent's finished value, not the node's old one, keeps repeated calls from
    // fading twice. A group of 0.5 inside one of 0.5 gives 0.25 each time.
    scope = _scopes[node.parent].value;
    if (node.mask) scope.clip = Intersection(scope.clip, node.mask->Rectangle().ScreenRect());
    if (node.group) {
      scope.alpha *= Clamp01(node.group->alpha);
      scope.blocksRaycasts &= node.group->blocksRaycasts;
    }
  }
  return _entries;
}

Graphic* DrawOrder::HitTest(Vec2 screenPoint) {
  // While the app is not running, the pointer passes through everything but overlay objects.
  const bool onlyOverlays = !Engine::Current().IsAppRunning();
  const std::span<const Entry> entries = Resolve();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    Graphic& graphic = *entry->graphic;
    const Scope& scope = ScopeOf(*entry);
    if (graphic.IsRaycastTarget() && scope.blocksRaycasts && scope.clip.Contains(screenPoint) &&
        graphic.Rectangle().ContainsScreenPoint(screenPoint, graphic.raycastPadding) &&
        (!onlyOverlays || graphic.Owner().IsOverlay())) {
      return &graphic;
    }
  }
  return nullptr;
}

}  // namespace hx
