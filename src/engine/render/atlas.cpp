/*
 * Packs pictures into shared texture pages and returns where each one landed. `Add` gets a free
 * block from `Find`, writes the bordered picture there and lets `Take` lower the page's free rows,
 * so that the next search sees the block as used. `Find` tries the room of the pages there are,
 * then doubles the last page's room, and starts a new page once that one is whole. Blocks are not
 * given back.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/engine.h"

namespace hx {
namespace {

// Each picture repeats its edge once all round, so that filtering never reaches a neighbour and
// stretched edges stay solid. A multisampled edge pixel may still sample from a little outside
// its triangle, which a transparent gap keeps from showing a neighbour's colour.
constexpr int kBorder = 1;
// Taken only to the right and below; a neighbour to the left or above has brought its own.
constexpr int kGap = 1;
// Three doublings make 256 into exactly `kPageSize`. A size that doubling carries past the page
// would let `Place` hand out pixels outside the texture.
constexpr int kFirstRoom = 256;

std::vector<uint8_t> WithBorder(int width, int height, size_t step,
                                std::span<const uint8_t> pixels) {
  std::vector<uint8_t> bordered;
  bordered.reserve(step * (width + 2 * kBorder) * (height + 2 * kBorder));
  for (int y = -kBorder; y < height + kBorder; ++y) {
    // Clamping makes row -1 a copy of row 0, and row `height` a copy of the last; a 3 by 2 picture
    // comes out as 5 by 4.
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
  // An empty picture takes no block. Its region is a single point of the white pixel, so it still
  // has a valid texture to draw with.
  if (width <= 0 || height <= 0) return {White().texture, White().uvMin, White().uvMin};
  const size_t step = format == PixelFormat::Rgba ? 4 : 1;
  const int outerWidth = width + 2 * kBorder;
  const int outerHeight = height + 2 * kBorder;
  // The border counts towards the limit, so 2046 pixels is the longest side that fits. Surplus
  // input is ignored.
  if (outerWidth > kPageSize || outerHeight > kPageSize || pixels.size() < step * width * height) {
    throw std::out_of_range("the picture does not fit an atlas page");
  }

  // A picture as wide or high as the page has no neighbour on that side.
  const int takenWidth = std::min(outerWidth + kGap, kPageSize);
  const int takenHeight = std::min(outerHeight + kGap, kPageSize);
  const auto [page, corner] = Find(takenWidth, takenHeight);
  const auto [x, y] = corner;
  page->texture->Write(x, y, outerWidth, outerHeight, format,
                       WithBorder(width, height, step, pixels));
  page->Take(x, y, takenWidth, takenHeight);
  const Vec2 topLeft(x + kBorder, y + kBorder);
  // Rows count downwards from the top, so `uvMin`, the lower left corner, has the larger v: a 10
  // by 20 picture in a block at (0, 0) runs from (1, 21) / 2048 to (11, 1) / 2048.
  return {page->texture.get(), (topLeft + Vec2(0, height)) / float{kPageSize},
          (topLeft + Vec2(width, 0)) / float{kPageSize}};
}

TextureRegion Atlas::White() {
  constexpr uint8_t kOpaque[] = {255};
  if (!_white.texture) _white = Add(1, 1, PixelFormat::Coverage, kOpaque);
  return _white;
}

std::pair<Atlas::Page*, std::pair<int, int>> Atlas::Find(int width, int height) {
  for (const std::unique_ptr<Page>& page : _pages) {
    if (const auto corner = page->Place(width, height)) return {page.get(), *corner};
  }
  while (true) {
    // Only the last page can still grow, as a new one is started when it no longer does. `Add`
    // limits a block to the page size, so at the latest a whole new page takes it and the loop
    // ends.
    if (_pages.empty() || !_pages.back()->Grow(width)) {
      _pages.push_back(std::make_unique<Page>(Page{std::make_unique<Texture>(kPageSize, kPageSize),
                                                   kFirstRoom,
                                                   kFirstRoom,
                                                   {{0, kFirstRoom, 0}}}));
    }
    if (const auto corner = _pages.back()->Place(width, height)) {
      return {_pages.back().get(), *corner};
    }
  }
}

// Tries the left end of each span and rests the block on the lowest free row beneath its width.
// With columns 0 to 99 free from row 40 and 100 to 255 from row 0, a block 120 wide would start at
// row 40 on the left, but at row 0 from x = 100, which wins. On a tie the leftmost stays.
std::optional<std::pair<int, int>> Atlas::Page::Place(int width, int height) const {
  std::optional<std::pair<int, int>> best;
  for (auto start = skyline.begin(); start != skyline.end(); ++start) {
    if (start->x + width > roomWidth) break;
    int top = 0;
    for (auto span = start; span != skyline.end() && span->x < start->x + width; ++span) {
      top = std::max(top, span->freeRow);
    }
    if (top + height <= roomHeight && (!best || top < best->second)) best = {start->x, top};
  }
  return best;
}

// Rebuilds the skyline with the block cut out of the spans it covers. Taking 100 by 40 at (0, 0)
// from one span of 256 leaves 100 columns free from row 40 and 156 from row 0. The spans must go
// on covering the room without gaps, since `Place` checks only the room's width.
void Atlas::Page::Take(int x, int y, int width, int height) {
  std::vector<Span> taken;
  const auto add = [&taken](Span span) {
    if (span.width <= 0) return;
    if (!taken.empty() && taken.back().freeRow == span.freeRow) {
      taken.back().width += span.width;
    } else {
      taken.push_back(span);
    }
  };
  bool isAdded = false;
  for (const Span& span : skyline) {
    const int end = span.x + span.width;
    if (end <= x || span.x >= x + width) {
      if (!isAdded && span.x >= x + width) add({x, width, y + height});
      isAdded = isAdded || span.x >= x + width;
      add(span);
      continue;
    }
    // What sticks out on either side keeps its old row; where nothing does, the width is zero or
    // negative and `add` drops it.
    add({span.x, x - span.x, span.freeRow});
    if (!std::exchange(isAdded, true)) add({x, width, y + height});
    add({x + width, end - x - width, span.freeRow});
  }
  if (!isAdded) add({x, width, y + height});
  skyline = std::move(taken);
}

// Wider first while the room is no wider than high, which gives every column more room below it.
bool Atlas::Page::Grow(int wantedWidth) {
  // From 256 by 256 the room becomes 512 by 256, then 512 by 512, unless a wider block is wanted
  // first.
  const bool isWider =
      roomWidth < kPageSize && (wantedWidth > roomWidth || roomWidth <= roomHeight);
  if (isWider) {
    skyline.push_back({roomWidth, roomWidth, 0});
    roomWidth *= 2;
    return true;
  }
  if (roomHeight == kPageSize) return false;
  // The skyline stays as it is, because its free rows hold for the new rows below too.
  roomHeight *= 2;
  return true;
}

}  // namespace hx
