#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace hx {

/// The run's shared texture pages. Sprites and glyphs both live here, which lets a whole screen be
/// drawn in one call. What is added stays until the engine ends.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;

  static Atlas& Current();

  /// Copies a picture in. Throws when it is larger than a page.
  TextureRegion Add(int width, int height, PixelFormat format, std::span<const uint8_t> pixels);
  /// A region that is opaque white all over.
  TextureRegion White();

 private:
  struct Shelf {
    Texture* page;
    int top;
    int height;
    int usedWidth;
  };

  Shelf& ShelfFor(int width, int height);

  std::vector<std::unique_ptr<Texture>> _pages;
  std::vector<Shelf> _shelves;
  int _usedHeight = kPageSize;  // of the last page
  TextureRegion _white;
};

}  // namespace hx
