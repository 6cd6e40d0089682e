#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace hx {

/// Plain RGBA pixels, rows from the top down, not premultiplied.
struct Picture {
  /// Reads PNG, JPEG or SVG. Nothing for anything else.
  static std::optional<Picture> Decode(std::string_view bytes);
  /// Draws an SVG document as large as fits the size given.
  static std::optional<Picture> FromSvg(std::string_view svg, int width, int height);

  /// The average of each two by two block.
  Picture Halved() const;
  /// (0, 0) is the top left pixel.
  Color At(int x, int y) const;
  /// Throws `std::runtime_error` when the file cannot be written.
  void SavePng(const std::string& path) const;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

}  // namespace hx
