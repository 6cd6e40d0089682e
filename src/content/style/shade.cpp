#include "content/style/shade.h"

#include <algorithm>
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

float ShadeBelow(const Canvas& canvas) {
  float shade = 0;
  for (const Ref<Image>& veil : Engine::Use<ShownVeils>().images) {
    if (!veil) continue;
    const Ref<Canvas> own = veil->Owner().GetInParents<Canvas>();
    if (own && DrawnBefore(own->Root(), canvas.Root())) shade = std::max(shade, veil->GetColor().a);
  }
  return shade;
}

}  // namespace content::style
