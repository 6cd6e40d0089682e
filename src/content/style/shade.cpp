#include "content/style/shade.h"

#include <vector>

#include "engine/ui/backdrop.h"

using namespace hx;

namespace content::style {
namespace {

/// Whether `lower` is drawn before `upper`.
bool DrawnBefore(const Canvas& lower, const Canvas& upper) {
  if (lower.Mode() != upper.Mode()) return lower.Mode() == CanvasMode::Camera;
  if (lower.SortingLayer() != upper.SortingLayer())
    return lower.SortingLayer() < upper.SortingLayer();
  return lower.SortOrder() < upper.SortOrder();
}

}  // namespace

void MarkAsVeil(Image& veil) { veil.Owner().Add<Backdrop>(); }

// The lowest of them, so that whatever slips under it is beneath every veil.
Ref<Canvas> ShadingCanvasBelow(const Canvas& canvas) {
  Ref<Canvas> lowest;
  for (const Backdrop* mark : Backdrop::Enabled()) {
    // What the phone draws over the app sorts above it whatever its order.
    const Ref<Image> veil = mark->Picture();
    if (!veil || veil->GetColor().a <= 0 || veil->Owner().IsOverlay()) continue;
    const Ref<Canvas> own = veil->Owner().GetInParents<Canvas>();
    if (!own || !DrawnBefore(own->Root(), canvas.Root())) continue;
    if (!lowest || DrawnBefore(own->Root(), lowest->Root())) lowest = own;
  }
  return lowest;
}

}  // namespace content::style
