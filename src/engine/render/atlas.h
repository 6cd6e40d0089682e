#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace hx {

/// The run's shared texture pages. Sprites and glyphs both live here, which lets a whole screen be
/// drawn in one call. What is added stays until the engine ends. A page fills from its top left
/// corner outwards, so that the part of it that the graphics card holds grows only as it fills.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;

  static Atlas& Current();

  /// Copies a picture in. Throws when it is larger than a page.
  TextureRegion Add(int width, int height, PixelFormat format, std::span<const uint8_t> pixels);
  /// A region that is opaque white all over.
  TextureRegion White();

 private:
  /// Columns side by side whose first free row is the same.
  struct Span {
    int x;
    int width;
    int freeRow;
  };
  struct Page {
    std::unique_ptr<Texture> texture;
    /// The top left part that pictures may take, doubled in turn across and down as it fills.
    int roomWidth;
    int roomHeight;
    /// Across the room, left to right. A picture goes where its bottom edge ends up highest.
    std::vector<Span> skyline;

    std::optional<std::pair<int, int>> Place(int width, int height) const;
    void Take(int x, int y, int width, int height);
    /// Doubles the room across or down; false when the page is whole.
    bool Grow(int wantedWidth);
  };

  /// The top left corner of a free block on some page.
  std::pair<Page*, std::pair<int, int>> Find(int width, int height);

  std::vector<std::unique_ptr<Page>> _pages;
  TextureRegion _white;
};

}  // namespace hx
