/*
 * Loads pictures and turns them into textures on demand, at a resolution that suits how large they
 * are drawn. Copies of a sprite share one `Art`, which holds the source and the textures made from
 * it, so work done for one copy serves the others. A draw states its pixels per unit, which picks
 * a power of two level; that level is rasterised on first use and put in the atlas. SVG pictures
 * can be drawn above their own size, while bitmaps are only halved.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>

#include "base/log.h"
#include "engine/render/atlas.h"
#include "engine/render/picture.h"
#include "engine/scene/assets.h"
#include "engine/scene/engine.h"

namespace hx {
namespace {

// A sprite is kept at each power of two of its size at which it has been drawn.
constexpr int kSmallestLevel = -4;
constexpr int kLargestLevel = 2;
constexpr float kLongestSide = 1280;
// Stretching by this much is not seen, and saves the next level's fourfold memory.
constexpr float kToleratedStretch = 1.1f;

// Reads the whole number at the start of the first such attribute, so "48.5" gives 48; 0 when
// there is none. The leading space keeps "stroke-width" from passing for "width".
float Attribute(const std::string& svg, const std::string& name) {
  const size_t at = svg.find(" " + name + "=\"");
  return at == std::string::npos ? 0 : std::atoi(svg.c_str() + at + name.size() + 3);
}

}  // namespace

struct Sprite::Art {
  Picture Rasterise(int level) const {
    if (!svg.empty()) {
      const Vec2 pixels = glm::max(glm::round(size * std::exp2(static_cast<float>(level))), 1.0f);
      std::optional<Picture> drawn =
          Picture::FromSvg(svg, static_cast<int>(pixels.x), static_cast<int>(pixels.y));
      if (drawn) return std::move(*drawn);
      Log::Error("The picture art/{}.svg cannot be drawn", name);
      // One clear pixel stands in, so the sprite draws as nothing and the caller still has a
      // picture to store.
      return {1, 1, {0, 0, 0, 0}};
    }
    Picture picture = bitmap;
    for (; level < 0; ++level) picture = picture.Halved();
    return picture;
  }

  // Rounds up to the level that is sharp enough, then limits it. At 2 pixels per unit, 2 / 1.1 =
  // 1.82 gives level 1, twice the stated size; at 1.05 it stays at level 0 and is stretched by 5%.
  // A longest side of 500 fits level 1 at most, as 1280 / 500 = 2.56. The smallest level is
  // applied last and so wins over the fit.
  int LevelFor(float pixelsPerUnit) const {
    const float fits = std::floor(std::log2(kLongestSide / std::max(size.x, size.y)));
    const float sharp = std::ceil(std::log2(std::max(0.001f, pixelsPerUnit / kToleratedStretch)));
    const float largest = svg.empty() ? 0 : kLargestLevel;
    return static_cast<int>(std::max<float>(std::min({sharp, fits, largest}), kSmallestLevel));
  }

  std::string name;
  Vec2 size;
  std::string svg;
  Picture bitmap;
  std::array<TextureRegion, kLargestLevel - kSmallestLevel + 1> levels;
  std::unique_ptr<Texture> tile;
};

struct Sprite::Library {
  std::map<std::string, Sprite, std::less<>> loaded;
  Sprite white;
};

Sprite Sprite::Load(std::string_view name) {
  auto& loaded = Engine::Use<Library>().loaded;
  if (const auto known = loaded.find(name); known != loaded.end()) return known->second;

  // The entry is made before the file is read, so a missing picture is remembered as no sprite and
  // logged once.
  Sprite& sprite = loaded[std::string(name)];
  std::string svg = Assets::ReadFile(fmt::format("art/{}.svg", name)).value_or("");
  const Vec2 size(Attribute(svg, "width"), Attribute(svg, "height"));
  if (size.x > 0 && size.y > 0) {
    sprite._art = std::make_shared<Art>(Art{std::string(name), size, std::move(svg)});
  } else {
    Log::Error("The picture art/{}.svg is missing or states no size", name);
  }
  return sprite;
}

// Decodes at once, which yields the size. Nothing is remembered by name, so two calls with the
// same bytes give sprites that are not equal.
Sprite Sprite::FromBytes(std::string_view bytes, std::string name) {
  Sprite sprite;
  if (std::optional<Picture> picture = Picture::Decode(bytes)) {
    const Vec2 size(picture->width, picture->height);
    sprite._art = std::make_shared<Art>(Art{std::move(name), size, {}, std::move(*picture)});
  }
  return sprite;
}

Sprite Sprite::White() {
  Sprite& white = Engine::Use<Library>().white;
  if (!white) {
    white._art = std::make_shared<Art>(Art{"white", {1, 1}, {}, {1, 1, {255, 255, 255, 255}}});
  }
  return white;
}

const std::string& Sprite::Name() const {
  static const std::string kNone;
  return _art ? _art->name : kNone;
}

Vec2 Sprite::Size() const { return _art ? _art->size : Vec2(0); }

Sprite Sprite::WithBorder(Border border) const {
  Sprite sliced = *this;
  sliced._border = border;
  return sliced;
}

TextureRegion Sprite::Region(float pixelsPerUnit) const {
  if (!_art) return Atlas::Current().White();
  const int level = _art->LevelFor(pixelsPerUnit);
  // A reference into the shared `Art`, so filling it below stores the level for all copies. Level
  // -4 is at index 0.
  TextureRegion& region = _art->levels[level - kSmallestLevel];
  if (region.texture) return region;

  const Picture picture = _art->Rasterise(level);
  region = Atlas::Current().Add(picture.width, picture.height, PixelFormat::Rgba, picture.pixels);
  return region;
}

// The texture belongs to the shared `Art`, so the pointer holds only as long as some copy of the
// sprite does.
const Texture* Sprite::Tile() const {
  if (!_art) return nullptr;
  if (!_art->tile) {
    const Picture picture = _art->Rasterise(0);
    _art->tile = std::make_unique<Texture>(picture.width, picture.height, Texture::Use::Tile);
    _art->tile->Write(0, 0, picture.width, picture.height, PixelFormat::Rgba, picture.pixels);
  }
  return _art->tile.get();
}

}  // namespace hx
