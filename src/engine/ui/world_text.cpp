/*
 * Draws a text as quads in the scene from a mesh that is kept between frames. The setters for text
 * and style only mark it stale; Draw shapes and places the text again when that mark is set or the
 * wanted sharpness changes. Colour is applied as the quads are queued, so changing it costs no
 * rebuild.
 */
#include "engine/ui/world_text.h"

#include <cmath>

#include "engine/render/draw_queue.h"
#include "engine/scene/object.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/ui_mesh.h"

namespace hx {

WorldText::WorldText(std::string_view text, const TextStyle& style, Color color)
    : _text(text), _style(style), _color(color) {}

// Defined here, where TextBlock and UiMesh are complete types, as their unique pointers need.
WorldText::~WorldText() = default;

WorldText& WorldText::SetText(std::string_view text) {
  _meshIsStale |= text != _text;
  _text = text;
  return *this;
}

WorldText& WorldText::SetStyle(const TextStyle& style) {
  _meshIsStale |= std::exchange(_style, style) != style;
  return *this;
}

WorldText& WorldText::SetColor(Color color) {
  _color = color;
  return *this;
}

void WorldText::Draw(DrawQueue& queue) {
  const View& view = queue.GetView();
  const Vec3 position = Owner().Position();
  if (_text.empty() || _color.a <= 0 || _style.size <= 0 || view.DepthOf(position) <= 0) return;

  // Powers of two, so that a text which comes nearer is not rebuilt in every frame.
  const float scale = glm::length(Vec3(Owner().WorldMatrix()[1]));
  const float pixels = Clamp(view.PixelsPerUnit(position) * scale * _style.size, 16.0f, 256.0f);
  // A size of 2 at 20 pixels per unit covers 40 pixels, which rounds up to 64, so the mesh is made
  // for 32 pixels per unit.
  const float detail = std::exp2(std::ceil(std::log2(pixels))) / _style.size;
  if (!_mesh) {
    _mesh = std::make_unique<UiMesh>();
    _block = std::make_unique<TextBlock>();
  }
  if (std::exchange(_meshIsStale, false) || _mesh->pixelsPerUnit != detail) {
    TextStyle unbounded = _style;
    unbounded.wrap = false;
    unbounded.minSize = 0;
    _block->Shape(_text, unbounded, {});
    _block->Place({});
    _mesh->Reset({}, detail);
    _block->AddTo(*_mesh);
  }

  for (const UiMesh::Quad& quad : _mesh->quads) {
    WorldQuad placed{.region = quad.region, .color = quad.ColorUnder(_color)};
    for (size_t i = 0; i < 4; ++i) placed.corners[i] = Owner().LocalToWorld({quad.corners[i], 0});
    queue.AddQuad(placed);
  }
}

}  // namespace hx
