#include "engine/render/atlas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/engine.h"

namespace hx {
namespace {

// Each picture repeats its edge once all round, so that filtering never reaches a neighbour and
// stretched edges stay solid.
constexpr int kBorder = 1;
constexpr int kShelfStep = 8;

std::vector<uint8_t> WithBorder(int width, int height, size_t step,
                                std::span<const uint8_t> pixels) {
  std::vector<uint8_t> bordered;
  bordered.reserve(step * (width + 2 * kBorder) * (height + 2 * kBorder));
  for (int y = -kBorder; y < height + kBorder; ++y) {
    const auto row = pixels.subspan(step * width * std::clamp(y, 0, height - 1), step * width);
    bordered.insert(bordered.end(), row.begin(), row.begin() + step);
    bordered.insert(bordered.end(), row.begin(), row.end());
    bordered.insert(bordered.end(), row.end() - step, row.end());
  }
  return bordered;
}

}  // namespace

Atlas& Atlas::Current() { return Engine::Use<Atlas>(); }

TextureRegion Atlas::Add(int width, int height, PixelFormat format,
                         std::span<const uint8_t> pixels) {
  if (width <= 0 || height <= 0) return {White().texture, White().uvMin, White().uvMin};
  const size_t step = format == PixelFormat::Rgba ? 4 : 1;
  const int outerWidth = width + 2 * kBorder;
  const int outerHeight = height + 2 * kBorder;
  if (outerWidth > kPageSize || outerHeight > kPageSize || pixels.size() < step * width * height) {
    throw std::out_of_range("the picture does not fit an atlas page");
  }

  Shelf& shelf = ShelfFor(outerWidth, outerHeight);
  shelf.page->Write(shelf.usedWidth, shelf.top, outerWidth, outerHeight, format,
                    WithBorder(width, height, step, pixels));
  const Vec2 topLeft(shelf.usedWidth + kBorder, shelf.top + kBorder);
  shelf.usedWidth += outerWidth;
  return {shelf.page, (topLeft + Vec2(0, height)) / float{kPageSize},
          (topLeft + Vec2(width, 0)) / float{kPageSize}};
}

TextureRegion Atlas::White() {
  constexpr uint8_t kOpaque[] = {255};
  if (!_white.texture) _white = Add(1, 1, PixelFormat::Coverage, kOpaque);
  return _white;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : _shelves) {
    const bool isSnug = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
    if (isSnug && shelf.usedWidth + width <= kPageSize) return shelf;
  }
  if (_usedHeight + shelfHeight > kPageSize) {
    _pages.push_back(std::make_unique<Texture>(kPageSize, kPageSize));
    _usedHeight = 0;
  }
  _shelves.push_back({_pages.back().get(), _usedHeight, shelfHeight, 0});
  _usedHeight += shelfHeight;
  return _shelves.back();
}

}  // namespace hx
