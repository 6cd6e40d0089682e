/*
 * Turns encoded image bytes into plain RGBA pixels, and pixels back into a PNG file, by way of
 * SDL_image. Both ways in wrap the bytes in a memory stream and end in one shared step that
 * converts the surface and copies it out, so a failed load comes out as no picture. Halving and
 * reading then work on the copied pixels, with no SDL surface behind them.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace hx {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Picture> Take(SDL_Surface* loaded) {
  // Takes over `loaded`, which is freed on return; the null of a failed load ends at the next
  // check.
  const Surface surface(loaded, SDL_FreeSurface);
  if (!surface) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

  Picture picture{rgba->w, rgba->h};
  for (int y = 0; y < rgba->h; ++y) {
    // SDL may pad its rows, so `pitch` can exceed four times the width. Copying row by row leaves
    // no gaps, which `At` and `SavePng` rely on.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    picture.pixels.insert(picture.pixels.end(), row, row + 4 * rgba->w);
  }
  return picture;
}

// The stream reads the bytes in place, so they must outlive it.
SDL_RWops* Open(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  return Take(IMG_Load_RW(Open(bytes), /*freesrc=*/1));
}

std::optional<Picture> Picture::FromSvg(std::string_view svg, int width, int height) {
  SDL_RWops* source = Open(svg);
  if (!source) return std::nullopt;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  // The sized SVG loader leaves the stream open, unlike `IMG_Load_RW` with `freesrc` set.
  SDL_RWclose(source);
  return Take(surface);
}

Picture Picture::Halved() const {
  Picture half{std::max(width / 2, 1), std::max(height / 2, 1)};
  half.pixels.reserve(size_t{4} * half.width * half.height);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      // Colours are weighted by opacity, so that clear pixels do not darken the edges: one opaque
      // red pixel among three clear ones gives 255, 0, 0, 64.
      Color sum = kClear;
      for (int corner = 0; corner < 4; ++corner) {
        // The clamp matters for a side of one pixel, which is then counted twice.
        const Color color =
            At(std::min(2 * x + corner % 2, width - 1), std::min(2 * y + corner / 2, height - 1));
        sum = sum + color.WithAlpha(1) * color.a;
      }
      const Color mean = (sum * (sum.a > 0 ? 1 / sum.a : 0)).WithAlpha(sum.a / 4);
      for (const float channel : {mean.r, mean.g, mean.b, mean.a}) {
        half.pixels.push_back(static_cast<uint8_t>(channel * 255 + 0.5f));
      }
    }
  }
  return half;
}

Color Picture::At(int x, int y) const {
  const uint8_t* pixel = &pixels.at(size_t{4} * (y * width + x));
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Picture::SavePng(const std::string& path) const {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                         4 * width, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
  }
}

}  // namespace hx
