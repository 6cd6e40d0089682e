#include "content/style/shade.h"

#include <vector>

#include "engine/scene/engine.h"

using namespace hx;

namespace content::style {
namespace {

struct ShownVeils {
  std::vector<Ref<Image>> images;
};

class VeilMark final : public Component {
 public:
  void OnEnable() override { Engine::Use<ShownVeils>().images.push_back(Owner().Get<Image>()); }
  void OnDisable() override { std::erase(Engine::Use<ShownVeils>().images, Owner().Get<Image>()); }
};

/// Whether `lower` is drawn before `upper`.
bool DrawnBefore(const Canvas& lower, const Canvas& upper) {
  if (lower.Mode() != upper.Mode()) return lower.Mode() == CanvasMode::Camera;
  if (lower.SortingLayer() != upper.SortingLayer())
    return lower.SortingLayer() < upper.SortingLayer();
  return lower.SortOrder() < upper.SortOrder();
}

}  // namespace

void MarkAsVeil(Image& veil) { veil.Owner().Add<VeilMark>(); }

// The lowest of them, so that whatever slips under it is beneath every veil.
Ref<Canvas> ShadingCanvasBelow(const Canvas& canvas) {
  Ref<Canvas> lowest;
  for (const Ref<Image>& veil : Engine::Use<ShownVeils>().images) {
    if (!veil || veil->GetColor().a <= 0) continue;
    const Ref<Canvas> own = veil->Owner().GetInParents<Canvas>();
    if (!own || !DrawnBefore(own->Root(), canvas.Root())) continue;
    if (!lowest || DrawnBefore(own->Root(), lowest->Root())) lowest = own;
  }
  return lowest;
}

}  // namespace content::style
