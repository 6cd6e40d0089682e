/*
 * Keeps premultiplied pixels in main memory and tracks what writes have touched. A write converts
 * its block, then widens both the extent reached so far and the range of rows awaiting upload.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace hx {

Texture::Texture(int width, int height, Use use)
    : _width(width),
      _height(height),
      _use(use),
      _pixels(static_cast<uint8_t*>(std::calloc(size_t{4} * width * height, 1)), &std::free) {
  // For an empty texture `calloc` may return null without having failed.
  if (!_pixels && width > 0 && height > 0) throw std::bad_alloc();
}

void Texture::Write(int x, int y, int width, int height, PixelFormat format,
                    std::span<const uint8_t> pixels) {
  const bool isRgba = format == PixelFormat::Rgba;
  const size_t step = isRgba ? 4 : 1;
  if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > _width || y + height > _height ||
      pixels.size() < step * width * height) {
    throw std::out_of_range("the pixels do not fit the texture");
  }

  const uint8_t* from = pixels.data();
  for (int row = y; row < y + height; ++row) {
    uint8_t* to = _pixels.get() + size_t{4} * (row * _width + x);
    for (int column = 0; column < width; ++column, from += step, to += 4) {
      // The last byte of a pixel in both formats: the fourth of RGBA, the sole one of coverage.
      const uint8_t alpha = from[step - 1];
      for (int channel = 0; channel < 3; ++channel) {
        // Adding 127 rounds to nearest: 201 at opacity 100 gives 20227 / 255 = 79.
        to[channel] = isRgba ? static_cast<uint8_t>((from[channel] * alpha + 127) / 255) : alpha;
      }
      to[3] = alpha;
    }
  }

  _writtenWidth = std::max(_writtenWidth, x + width);
  _writtenHeight = std::max(_writtenHeight, y + height);
  // Equal bounds mean that no row is stale, so the old first row must not count.
  const bool wasFresh = _firstStaleRow == _endStaleRow;
  _firstStaleRow = wasFresh ? y : std::min(_firstStaleRow, y);
  _endStaleRow = std::max(_endStaleRow, y + height);
}

// With 1024 whole and 200 written this gives 256, since 128 would be too small.
int Texture::HeldPart(int whole, int written) {
  constexpr int kSmallestHeld = 64;
  int held = whole;
  while (held % 2 == 0 && held / 2 >= std::max(written, kSmallestHeld)) held /= 2;
  return held;
}

}  // namespace hx
