/*
 * Checks how sprites get their pixels, from SVG rasterised to suit the drawing scale and from PNG
 * bytes, and how the atlas places pictures on its pages. Regions are given as fractions of a page,
 * so they are turned back into pixels before they are compared.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/render/atlas.h"
#include "engine/render/picture.h"
#include "engine/scene/assets.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace hx {
namespace {

// The corners may run either way along an axis, so the size is the absolute span.
Vec2 PixelsOf(const TextureRegion& region) {
  return glm::abs(region.uvMax - region.uvMin) * float{Atlas::kPageSize};
}

TEST(Sprite, IsRasterisedOnceForEachSizeAtWhichItIsDrawn) {
  test::TestEngine engine;
  Assets::ProvideFile("art/bar.svg",
                      R"(<svg width="64" height="32"><rect width="9" height="9"/></svg>)");
  const Sprite bar = Sprite::Load("bar");
  EXPECT_EQ(bar, Sprite::Load("bar"));
  EXPECT_EQ(bar.Size(), Vec2(64, 32));

  // Scale, and the width expected for a picture 64 wide: powers of two from 4 to 256. 0.3 * 64 =
  // 19.2 goes up to 32, yet 1.05 * 64 = 67.2 still makes do with 64.
  const std::pair<float, float> widths[] = {
      {0, 4}, {0.3f, 32}, {1.05f, 64}, {1.5f, 128}, {99, 256}};
  for (const auto& [scale, width] : widths)
    EXPECT_EQ(PixelsOf(bar.Region(scale)).x, width) << scale;
  EXPECT_EQ(bar.Region(0.7f).uvMin, bar.Region(0.9f).uvMin);
}

TEST(Sprite, ComesFromThePngThatAPictureSavedButNotFromOtherBytes) {
  test::TestEngine engine;
  const test::TempFolder folder;
  const std::string path = folder.Path() + "/dots.png";
  Picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}}.SavePng(path);
  const std::string png = (std::ostringstream() << std::ifstream(path).rdbuf()).str();

  // Pixels are held with their colour multiplied by alpha: blue 255 at alpha 128 becomes 128.
  EXPECT_THAT(Sprite::FromBytes(png).Tile()->Pixels(),
              testing::ElementsAre(255, 0, 0, 255, 0, 0, 128, 128));
  EXPECT_FALSE(Sprite::FromBytes("<html>Not found</html>"));
  EXPECT_FALSE(Sprite::FromBytes(""));
}

// Pages start small and grow as they fill; each picture keeps its place and its pixels.
TEST(Atlas, PicturesKeepTheirPixelsNeverOverlapAndSpillOntoFurtherPages) {
  test::TestEngine engine;
  struct Placed {
    const Texture* page;
    Rect area;
    uint8_t value;
  };
  std::vector<Placed> placed;
  for (int i = 0; i < 60; ++i) {
    const int width = 20 + i * 97 % 600;
    const int height = 20 + i * 53 % 500;
    // From 1 to 250, so blank space on a page cannot pass for a picture.
    const auto value = static_cast<uint8_t>(1 + i * 7 % 250);
    const TextureRegion region = Atlas::Current().Add(width, height, PixelFormat::Coverage,
                                                      std::vector<uint8_t>(width * height, value));
    const Rect area = Rect::FromCorners(region.At({0, 1}), region.At({1, 0}));
    ASSERT_EQ(PixelsOf(region), Vec2(width, height));
    for (const Placed& other : placed) {
      ASSERT_FALSE(other.page == region.texture && other.area.Overlaps(area)) << i;
    }
    placed.push_back({region.texture, area, value});
    if (i == 0) EXPECT_LT(region.texture->HeldHeight(), Atlas::kPageSize / 4);
  }
  EXPECT_NE(placed.back().page, placed.front().page);

  // Read back after everything is placed, so that a later picture written over an earlier one is
  // noticed.
  for (const auto& [page, area, value] : placed) {
    const Vec2 min = area.Min() * float{Atlas::kPageSize};
    const Vec2 max = area.Max() * float{Atlas::kPageSize};
    ASSERT_LE(max.x, page->HeldWidth()) << "the card holds all of it";
    ASSERT_LE(max.y, page->HeldHeight());
    for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); y += 7) {
      for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); x += 7) {
        // Rows are as long as the full page, not its held part; the fourth byte of a pixel is its
        // alpha, where coverage goes.
        ASSERT_EQ(page->Pixels()[size_t{4} * (y * page->Width() + x) + 3], value) << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace hx
