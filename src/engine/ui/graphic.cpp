#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen_batch.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_system.h"

namespace hx {
namespace {

/// The sharpness to build at. It goes by powers of two from the canvas's own scale, so that a
/// graphic is exact at rest and is not rebuilt in every frame of a pulse.
float DetailFor(float scale, float canvasScale) {
  constexpr float kToleratedStretch = 1.2f;
  const float level = std::ceil(std::log2(scale / canvasScale / kToleratedStretch));
  return canvasScale * std::exp2(Clamp(level, -1.0f, 2.0f));
}

}  // namespace

Graphic::Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

Graphic::~Graphic() = default;

Graphic& Graphic::SetColor(Color color) {
  _color = color;
  return *this;
}

Graphic& Graphic::SetRaycastTarget(bool target) {
  _raycastTarget = target;
  return *this;
}

void Graphic::OnEnable() {
  Rectangle().MarkLayoutDirty();
  UiSystem::Current().drawOrder.MarkStale();
}

void Graphic::OnDisable() { Graphic::OnEnable(); }

void Graphic::Paint(ScreenBatch& batch, const Rect& clip, float alpha, float canvasScale) {
  const Color color = _color * _tint * kWhite.WithAlpha(alpha);
  if (color.a <= 0) return;
  const Mat4& world = Owner().WorldMatrix();
  const Vec2 right(world[0]);
  const Vec2 up(world[1]);
  const float scale = std::max(glm::length(right), glm::length(up));
  const Rect& box = Rectangle().LocalRect();
  // The margin is for outlines, and for text that leaves its box a little.
  const Rect reach = Rectangle().ToScreen(Padding::All(-100).Shrink(box));
  if (!(scale > 0) || !reach.Overlaps(clip)) return;

  if (!_mesh) _mesh = std::make_unique<UiMesh>();
  const float detail = DetailFor(scale, canvasScale);
  if (std::exchange(_meshIsStale, false) || _mesh->box != box || _mesh->pixelsPerUnit != detail) {
    _mesh->Reset(box, detail);
    BuildMesh(*_mesh);
  }

  Vec2 origin(world[3]);
  if (_mesh->snapsToRows && std::abs(up.y / detail - 1) < 1e-4f) origin.y = std::round(origin.y);
  batch.SetClip(clip);
  for (const UiMesh::Quad& quad : _mesh->quads) {
    const Color shown = quad.ColorUnder(color);
    std::array<ScreenVertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
      corners[i] = {origin + right * quad.corners[i].x + up * quad.corners[i].y,
                    quad.region.At(quad.shares[i]), shown};
    }
    batch.AddPolygon(quad.region.texture, corners);
  }
}

}  // namespace hx
