/*
 * Checks the triangles that the UI hands to a renderer. Each test paints the tree with the
 * fixture's Paint(), which runs a frame first, and judges the vertices by their bounds, their
 * distinct x positions or the order of their colours.
 */
#include <set>

#include "engine/ui/label.h"
#include "ui_fixture.h"

namespace hx::test {
namespace {

using Vertices = std::span<const TriangleBatch::Vertex>;
using UiPainting = UiTest;

// Without vertices the corners stay infinite and the result is no usable rectangle, so a test for
// nothing painted asks for empty() instead.
Rect BoundsOf(Vertices vertices) {
  Vec2 min(INFINITY);
  Vec2 max(-INFINITY);
  for (const auto& vertex : vertices) {
    min = glm::min(min, Vec2(vertex.position));
    max = glm::max(max, Vec2(vertex.position));
  }
  return Rect::FromCorners(min, max);
}

TEST_F(UiPainting, AnImageCoversWhatItsFillShapeAndMaskAllow) {
  UiRect& box = Box(root, {100, 100, 200, 100});
  Image& image = *box.Owner().Get<Image>();
  image.SetFill(Fill::FromRight, 0.25f);
  EXPECT_THAT(BoundsOf(Paint()), IsRect(250, 100, 50, 100));
  image.SetFill(Fill::Clockwise, 0.25f);
  // A quarter turn clockwise from the top fills the upper right quarter of the box.
  EXPECT_THAT(BoundsOf(Paint()), IsRect(200, 150, 100, 50));
  image.SetFillAmount(NAN);
  EXPECT_TRUE(Paint().empty());
  image.SetFill(Fill::None).SetSprite(Sprite::White()).SetKeepAspect();
  EXPECT_THAT(BoundsOf(Paint()), IsRect(150, 100, 100, 100));

  image.SetEnabled(false);
  box.Add<RectMask>();
  Box(box, {150, -50, 100, 100});
  // Unmasked, the child would reach from (250, 50) to (350, 150); the box ends at x 300 and begins
  // at y 100.
  EXPECT_THAT(BoundsOf(Paint()), IsRect(250, 100, 50, 50));
}

TEST_F(UiPainting, SlicesKeepTheirRadiusUntilTheRectangleIsTooSmall) {
  Image& image = Box(root, {0, 0, 200, 100}).Owner().Get<Image>()->SetCornerRadius(20);
  image.SetSprite(Sprite::White().WithBorder(0.5f));
  const auto cuts = [&] {
    std::set<float> xs;
    for (const auto& vertex : Paint()) xs.insert(vertex.position.x);
    return xs;
  };
  EXPECT_THAT(cuts(), testing::ElementsAre(0, 20, 180, 200));
  image.Rectangle().SetSize(kVertical, 10);
  // A height of 10 has room for two radii of 5, and the cuts along the width shrink with them.
  EXPECT_THAT(cuts(), testing::ElementsAre(0, 5, 195, 200));
}

TEST_F(UiPainting, OutlinesAndColouredWordsKeepTheirColourButFadeWithTheLabel) {
  Label& label = root.AddChild("Label").Add<Label>("a<color=#ff0000>b</color>");
  label.SetOutline(2, Color::Hex(0x0000FF)).SetColor(Color::Hex(0x00FF00));
  root.Add<CanvasGroup>().alpha = 0.4f;

  std::vector<std::array<uint8_t, 4>> colors;
  for (const auto& vertex : Paint()) colors.push_back(vertex.color);
  // Only equal neighbours are merged, so the list also proves the order: the whole outline first,
  // then the letters.
  colors.erase(std::unique(colors.begin(), colors.end()), colors.end());
  const auto faded = [](uint32_t rgb) { return TriangleBatch::Pack(Color::Hex(rgb, 0.4f)); };
  EXPECT_THAT(colors, testing::ElementsAre(faded(0x0000FF), faded(0x00FF00), faded(0xFF0000)));
}

}  // namespace
}  // namespace hx::test
