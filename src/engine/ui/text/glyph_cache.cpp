/*
 * Turns glyph outlines into coverage pictures in the atlas and remembers them by key. A miss in
 * Get runs Rasterise, which loads the outline, thickens or grows it, widens small sizes and
 * renders it; Store then adds the margin and works out the bounds. Typeface files are opened on
 * first use and stay open as long as the cache.
 */
#include "engine/ui/text/glyph_cache.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "base/guard.h"
#include "engine/render/atlas.h"
#include "engine/ui/text/typeface.h"

namespace hx {
namespace {

// FreeType counts in 64ths of a pixel, and scales in 65536ths.
constexpr int kPixel = 64;
constexpr int kUnitScale = 0x10000;
// Small glyphs are drawn twice as wide, so that they stay sharp between two columns of pixels.
constexpr int kLargestOversampled = 40;

void Grow(FT_Library library, FT_Glyph& glyph, int radius) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker)) return;
  FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Puts the grown outline in place of the glyph, which is why the glyph is passed by reference.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

/// Copies a bitmap into the atlas with a clear margin, into which its edges can fade.
GlyphCache::Picture Store(const FT_BitmapGlyphRec& drawn, int columnsPerPixel) {
  const FT_Bitmap& bitmap = drawn.bitmap;
  if (bitmap.width == 0 || bitmap.rows == 0) return {};
  const int width = static_cast<int>(bitmap.width) + 2;
  const int height = static_cast<int>(bitmap.rows) + 2;
  std::vector<uint8_t> pixels(static_cast<size_t>(width * height));
  for (int y = 1; y < height - 1; ++y) {
    std::copy_n(bitmap.buffer + (y - 1) * bitmap.pitch, bitmap.width, &pixels[y * width + 1]);
  }
  const Vec2 texel(1.0f / columnsPerPixel, 1);
  // The margin moves the corner out by one texel. With a top of 10 and 12 rows, height is 14 and
  // the lower edge 10 + 1 - 14 = -3: two rows below the baseline and one of margin.
  const Vec2 min(drawn.left - 1, drawn.top + 1 - height);
  return {Atlas::Current().Add(width, height, PixelFormat::Coverage, pixels),
          Rect::FromCorners(min * texel, (min + Vec2(width, height)) * texel)};
}

}  // namespace

GlyphCache::GlyphCache() {
  if (FT_Init_FreeType(&_library)) throw std::runtime_error("FreeType cannot start");
}

// This also closes the faces opened from the library.
GlyphCache::~GlyphCache() { FT_Done_FreeType(_library); }

const GlyphCache::Picture& GlyphCache::Get(const Key& key) {
  const auto [entry, isNew] = _pictures.try_emplace(key);
  // An empty picture, from a blank or a failure, is kept too and not tried again.
  if (isNew) entry->second = Rasterise(key);
  return entry->second;
}

GlyphCache::Picture GlyphCache::Rasterise(const Key& key) {
  FT_Face& face = _faces[key.face];
  if (!face && FT_New_Face(_library, key.face->path.c_str(), key.face->index, &face)) return {};
  FT_Glyph glyph = nullptr;
  if (FT_Set_Pixel_Sizes(face, 0, key.size) ||
      FT_Load_Glyph(face, key.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  // One pixel of strength at size 36. It must come before FT_Get_Glyph, which copies the outline.
  if (key.face->needsThickening) FT_Outline_Embolden(&face->glyph->outline, key.size * kPixel / 36);
  if (FT_Get_Glyph(face->glyph, &glyph)) return {};
  // Captured by reference, since growing and rendering replace the glyph.
  const ScopeExit release([&] { FT_Done_Glyph(glyph); });

  if (key.outline > 0) Grow(_library, glyph, key.outline * kPixel / 2);
  const int columnsPerPixel = key.size <= kLargestOversampled ? 2 : 1;
  // Widened only after growing, so that the outline stays equally thick on all sides.
  FT_Matrix widen{columnsPerPixel * kUnitScale, 0, 0, kUnitScale};
  FT_Glyph_Transform(glyph, &widen, nullptr);
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) return {};
  return Store(*reinterpret_cast<FT_BitmapGlyph>(glyph), columnsPerPixel);
}

}  // namespace hx
