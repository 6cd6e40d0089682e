/*
 * Sizes root canvases to the screen and tells the draw order when something that decides sorting
 * or scope has changed. Setters of the reference size refit at once, as do creation and enabling;
 * nested canvases skip the fit and take their scale from the root. Sorting setters, groups and
 * masks mark the order stale, and the tree is walked again when the order is next asked for.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_system.h"

namespace hx {
namespace {

void MarkOrderStale() { UiSystem::Current().drawOrder.MarkStale(); }

// At least one pixel each way, so that a screen of no size cannot give a scale of zero, by which
// `FitToScreen` divides.
Vec2 ScreenSize() { return glm::max(Screen::Current().Size(), 1.0f); }

struct EveryCanvas {
  std::vector<Ref<Canvas>> canvases;
};

}  // namespace

Canvas::Canvas() { Engine::Use<EveryCanvas>().canvases.emplace_back(this); }

std::vector<Ref<Canvas>> Canvas::All() {
  std::vector<Ref<Canvas>>& canvases = Engine::Use<EveryCanvas>().canvases;
  // Destroyed canvases stay in the list as empty references until someone asks for it; they are
  // dropped here.
  std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
  return canvases;
}

Canvas& Canvas::SetReferenceSize(Vec2 size, float match) {
  _referenceSize = size;
  _match = Clamp01(match);
  _fitsWhole = false;
  FitToScreen();
  return *this;
}

Canvas& Canvas::SetReferenceSizeToFit(Vec2 size) {
  _referenceSize = size;
  _fitsWhole = true;
  FitToScreen();
  return *this;
}

float Canvas::Match() const {
  if (!_fitsWhole) return _match;
  // Picks the smaller ratio. A reference of 1000 by 1000 on a screen of 2000 by 1500 gives ratios
  // 2 and 1.5, so match 1 and a scale of 1.5: 1500 pixels, which fit both ways.
  const Vec2 ratio = ScreenSize() / _referenceSize;
  return ratio.x <= ratio.y ? 0 : 1;
}

float Canvas::ScaleFactor() const {
  const Canvas& root = Root();
  if (root._referenceSize.x <= 0 || root._referenceSize.y <= 0) return 1;
  // The geometric mean, so that twice as wide and half as high cancel out.
  const Vec2 ratio = ScreenSize() / root._referenceSize;
  return std::pow(ratio.x, 1 - root.Match()) * std::pow(ratio.y, root.Match());
}

Canvas& Canvas::SetSortOrder(int order) {
  _sortOrder = order;
  MarkOrderStale();
  return *this;
}

Canvas& Canvas::SetOverrideSorting(bool overrides) {
  _overridesSorting = overrides;
  MarkOrderStale();
  return *this;
}

Canvas& Canvas::SetSortingLayer(int layer) {
  _sortingLayer = layer;
  MarkOrderStale();
  return *this;
}

Canvas& Canvas::SetMode(CanvasMode mode) {
  _mode = mode;
  MarkOrderStale();
  return *this;
}

const Canvas& Canvas::Root() const {
  const Ref<Object> parent = Owner().Parent();
  // The search starts at the parent, so a canvas does not find itself, and the recursion ends at
  // the one with no canvas above.
  const Ref<Canvas> above = parent ? parent->GetInParents<Canvas>() : nullptr;
  return above ? above->Root() : *this;
}

void Canvas::FitToScreen() {
  if (!IsRoot()) return;
  const float scale = ScaleFactor();
  const Ref<Object> parent = Owner().Parent();
  Rectangle().SetSize(ScreenSize() / scale);
  // Dividing by the parent's scale cancels it, so one unit is `scale` pixels wherever the root
  // hangs. The size above is divided by the same scale and so comes to the whole screen.
  Owner().SetLocalScale(Vec3(scale) / (parent ? parent->WorldScale() : Vec3(1)));
  Owner().SetPosition(Vec3(ScreenSize() * Rectangle().Pivot(), 0));
}

void Canvas::OnCreate() {
  UiComponent::OnCreate();
  FitToScreen();
}

void Canvas::OnEnable() {
  FitToScreen();
  UiSystem::Current().drawOrder.Add(*this);
}

void Canvas::OnDisable() { UiSystem::Current().drawOrder.Remove(*this); }

void CanvasGroup::OnEnable() { MarkOrderStale(); }
void CanvasGroup::OnDisable() { MarkOrderStale(); }
void RectMask::OnEnable() { MarkOrderStale(); }
void RectMask::OnDisable() { MarkOrderStale(); }

}  // namespace hx
