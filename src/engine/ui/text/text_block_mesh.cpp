/*
 * Turns placed lines into textured rectangles. AddTo lays the shadow, the outline and the letters
 * over each other in that order, and each AddLayer walks the same lines and fetches its pictures
 * from the glyph cache. Pictures are made in pixels and divided back into the mesh's units.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/ui/text/glyph_cache.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/ui_mesh.h"

namespace hx {
namespace {

constexpr float kLargestGlyph = 384;

/// Whole pixels, in steps of a few per cent: resizing the window must not flood the atlas.
int GlyphSizeFor(float pixels) {
  // Between 32 and 64 pixels the step is 2, so 51 becomes 52. Below 32 it is 1.
  const float step = std::max(1.0f, std::exp2(std::floor(std::log2(pixels)) - 4));
  return static_cast<int>(std::max(1.0f, std::round(pixels / step) * step));
}

}  // namespace

void TextBlock::AddTo(UiMesh& mesh) const {
  if (_size <= 0) return;
  mesh.snapsToRows = true;
  if (_style.shadowColor.a > 0) {
    AddLayer(mesh, _style.shadowOffset, _style.outlineWidth, _style.shadowColor);
  }
  if (_style.outlineWidth > 0) AddLayer(mesh, Vec2(0), _style.outlineWidth, _style.outlineColor);
  AddLayer(mesh, Vec2(0), 0, std::nullopt);
}

void TextBlock::AddLayer(UiMesh& mesh, Vec2 shift, float outline,
                         std::optional<Color> backColor) const {
  GlyphCache& cache = Engine::Use<GlyphCache>();
  // Limits the pictures, not the text: size 200 at 3 pixels per unit would need 600, so 1.92 is
  // used and the picture is stretched.
  const float pixelsPerUnit = std::min(mesh.pixelsPerUnit, kLargestGlyph / _size);
  const int glyphSize = GlyphSizeFor(_size * pixelsPerUnit);
  const float shrunk = _size / _style.size;
  // In half pixels, as the cache's key wants: 1 unit at 1.5 pixels per unit gives 3.
  const int halfPixels = static_cast<int>(std::round(2 * outline * shrunk * pixelsPerUnit));

  for (const Line& line : _lines) {
    Vec2 pen = line.origin + shift * shrunk;
    pen.y = std::round(pen.y * pixelsPerUnit) / pixelsPerUnit;
    for (size_t i = line.first; i < line.end; ++i) {
      const Glyph& glyph = _glyphs[i];
      const RichText::Span& span = _text.spans[glyph.span];
      if (glyph.kind == Glyph::Ink) {
        const auto& picture = cache.Get({glyph.face, glyph.id, glyphSize, halfPixels});
        const Vec2 at = pen + glyph.shift * _size;
        const std::optional<Color> own = backColor ? backColor : span.color;
        mesh.AddRect(Rect::FromCorners(at + picture.bounds.Min() / pixelsPerUnit,
                                       at + picture.bounds.Max() / pixelsPerUnit),
                     picture.region, own.value_or(kWhite), own.has_value());
      } else if (glyph.kind == Glyph::InlineSprite && !backColor) {
        // ShapeSpan has already checked this index, and adds no glyph for a sprite that is absent.
        const Sprite& sprite = _sprites[*span.sprite];
        const float height = kSpriteHeight * _size;
        mesh.AddRect({pen.x, pen.y + kMiddleAboveBaseline * _size - height / 2,
                      glyph.advance * _size, height},
                     sprite.Region(pixelsPerUnit * height / sprite.Size().y), kWhite, true);
      }
      // Every kind moves the pen, so a sprite leaves its gap in the shadow and the outline too.
      pen.x += glyph.advance * _size;
    }
  }
}

}  // namespace hx
