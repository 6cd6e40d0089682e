/*
 * Checks where rectangles end up and how often layout work is done: anchors under a canvas scale,
 * pose against anchored position, rows, columns and grids, and the answer to a new screen size.
 * The tests build a small tree under the fixture's root, change it and compare pixel rectangles or
 * counted events. Layout groups settle while a frame runs, so the tests call engine.Frames()
 * before they read a result; the grid test asks for its layout at once instead.
 */
#include <fmt/core.h>

#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/screen_fit.h"
#include "ui_fixture.h"

namespace hx::test {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, AnchorsFollowTheScreenThroughTheCanvasScale) {
  canvas.SetReferenceSize({1080, 1920});
  // The scale is 540 / 1080 = 0.5, so the bar is (1080 - 20 - 40) * 0.5 = 510 pixels wide and its
  // lower edge lies at 960 - (10 + 200) * 0.5 = 855.
  UiRect& bar = root.AddChild("Bar").Dock(Align::Top, 200, {.left = 20, .right = 40, .top = 10});
  UiRect& badge = bar.AddChild("Badge").Place(Align::Right, {-20, 0}, {100, 60});
  EXPECT_THAT(bar.ScreenRect(), IsRect(10, 855, 510, 100));
  EXPECT_THAT(badge.ScreenRect(), IsRect(460, 890, 50, 30));
  EXPECT_EQ(bar.OffsetMax(), Vec2(-40, -10));
  // Local points count from the middle of the badge's right edge, pixel (510, 905), so 50 pixels
  // to the left of it are 100 units.
  EXPECT_EQ(badge.ScreenToLocal({460, 905}), Vec2(-100, 0));

  Screen::Current().width = 1080;
  engine.Frames();
  EXPECT_THAT(badge.ScreenRect(), IsRect(920, 820, 100, 60));
  // The width alone would give a scale of 1 and the height 960 / 1920 = 0.5. An even match takes
  // their geometric mean, a fit takes the smaller.
  EXPECT_FLOAT_EQ(canvas.SetMatch(0.5f).ScaleFactor(), std::sqrt(0.5f));
  EXPECT_FLOAT_EQ(canvas.SetReferenceSizeToFit({1080, 1920}).ScaleFactor(), 0.5f);
}

TEST_F(UiLayout, PoseAndAnchoredPositionStayInStep) {
  UiRect& left = Box(root, {0, 0, 200, 200});
  UiRect& right = Box(root, {300, 100, 200, 200});
  UiRect& item = Box(left, {10, 20, 30, 30});

  item.Owner().SetPosition({50, 60, 0});
  EXPECT_EQ(item.AnchoredPosition(), Vec2(50, 60));
  item.Owner().SetParent(right.Owner());
  EXPECT_EQ(item.AnchoredPosition(), Vec2(-250, -40));
  // The change of parent before this kept the place on the screen. Keeping the local pose carries
  // the offset (-250, -40) over to the root instead, so the item moves.
  item.Owner().SetParent(root.Owner(), Keep::LocalPose);
  EXPECT_THAT(item.ScreenRect(), IsRect(-250, -40, 30, 30));
}

TEST_F(UiLayout, ARowSharesSpareRoomByWeightAndShrinksTowardsTheMinimum) {
  UiRect& row = Box(root, {0, 0, 400, 100});
  row.Add<HorizontalLayout>(LineSettings{
      .spacing = 10, .padding = Padding::All(5), .align = Align::Top, .controlWidth = true});
  UiRect& fixed = Box(row, {0, 0, 1, 40});
  fixed.Add<LayoutElement>().SetFixed({100, -1});
  UiRect& loose = Box(row, {0, 0, 1, 20});
  loose.Add<LayoutElement>().SetMin({50, -1}).SetPreferred({150, -1}).SetFlexible({1, -1});
  Box(row, {0, 0, 70, 70}).Add<LayoutElement>().SetIgnored(true);

  engine.Frames();
  EXPECT_THAT(fixed.ScreenRect(), IsRect(5, 55, 100, 40));
  // 400 - 2 * 5 - 10 - 100 leaves 280 for the loose box, which grows past its preferred 150. The
  // ignored box costs neither width nor spacing.
  EXPECT_THAT(loose.ScreenRect(), IsRect(115, 75, 280, 20));
  row.SetSize(kHorizontal, 200);
  engine.Frames();
  // Only 80 are left now, less than the preferred 150 but still above the minimum of 50.
  EXPECT_THAT(loose.ScreenRect(), IsRect(115, 75, 80, 20));
  fixed.Owner().SetActive(false);
  engine.Frames();
  EXPECT_THAT(loose.ScreenRect(), IsRect(5, 75, 190, 20));
}

TEST_F(UiLayout, ARowStaysCentredWhenAMemberIsHiddenOrShownWhileTheRowIsAway) {
  UiRect& screen = Box(root, {0, 0, 540, 300}, "Screen");
  UiRect& row = Box(screen, {0, 0, 540, 100}, "Row");
  row.Add<HorizontalLayout>(LineSettings{.spacing = 10});
  std::vector<Ref<UiRect>> buttons;
  for (int i = 0; i < 5; ++i) buttons.emplace_back(&Box(row, {0, 0, 98, 100}));
  const auto left = [&] { return buttons[1]->ScreenRect().x; };
  engine.Frames();
  EXPECT_FLOAT_EQ(left(), 113);
  for (const bool shown : {false, true}) {
    screen.Owner().SetActive(false);
    engine.Frames();
    buttons[0]->Owner().SetActive(shown);
    screen.Owner().SetActive(true);
    engine.Frames();
    // Five buttons take 5 * 98 + 4 * 10 = 530, so the row starts at 5 and the second button at
    // 113. With the first one hidden the other four take 422 and start at 59.
    EXPECT_FLOAT_EQ(left(), shown ? 113 : 59) << shown;
  }
}

TEST_F(UiLayout, AFittedColumnGrowsWithItsWrappedTextAndRestsOtherwise) {
  UiRect& card = root.AddChild("Card").Place(Align::Top, {0, 0}, {200, 0});
  card.Add<VerticalLayout>(LineSettings{.controlWidth = true, .controlHeight = true});
  card.Add<SizeFitter>(SizeFitter::Height);
  Label& label = card.AddChild("Text").Add<Label>("Short");
  engine.Frames();
  const float oneLine = card.Height();
  // With a height of zero the later comparison with 1.9 lines would prove nothing.
  ASSERT_GT(oneLine, label.FontSize());

  int resizes = 0;
  int dirtyings = 0;
  card.onResized.Add([&] { ++resizes; });
  label.Rectangle().onLayoutDirty.Add([&] { ++dirtyings; });
  label.SetText("Short").SetColor(kBlack);
  engine.Frames(3);
  EXPECT_EQ(resizes + dirtyings, 0);

  label.SetText("Short words wrapping");
  engine.Frames();
  EXPECT_GT(card.Height(), 1.9f * oneLine);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(dirtyings, 1);
}

TEST_F(UiLayout, AGridCanBeRebuiltAtOnceWhileInactive) {
  UiRect& grid = Box(root, {0, 0, 330, 400});
  grid.Owner().SetActive(false);
  grid.Add<GridLayout>(GridSettings{.cellSize = {100, 50}, .spacing = {10, 20}});
  for (int i = 0; i < 4; ++i) grid.AddChild("Cell");
  UiRect& fifth = grid.AddChild("Cell");

  grid.RebuildLayoutNow();
  // Three columns take 320 of 330, so the fifth cell is the second in row two. Its centre is 5 +
  // 110 + 50 = 165 from the left and 50 + 20 + 25 = 95 below the top.
  EXPECT_EQ(fifth.AnchoredPosition(), Vec2(165, -95));
  EXPECT_EQ(grid.PreferredHeight(), 120);
}

TEST_F(UiLayout, EveryCanvasIsListedShownOrNotUntilItIsDestroyed) {
  Object& hidden = Object::Create("Hidden").SetActive(false);
  Canvas& inner = hidden.AddChild("Inner").Add<Canvas>();
  Ref<Object> doomed = Object::Create("Doomed");
  doomed->Add<Canvas>();
  EXPECT_THAT(Canvas::All(), testing::SizeIs(3));
  DestroyNow(doomed);
  EXPECT_THAT(Canvas::All(), testing::ElementsAre(Ref(canvas), Ref(inner)));
}

TEST_F(UiLayout, ANewScreenSizeRefitsEveryCanvasAndThenEachRoundInTurnOncePerChange) {
  Canvas& hidden = Object::Create("Hidden").SetActive(false).Add<Canvas>();
  hidden.SetReferenceSizeToFit({1080, 1920});
  std::vector<std::string> heard;
  for (const auto& [round, name] :
       {std::pair(Refit::Content, "content"), std::pair(Refit::Scale, "scale"),
        std::pair(Refit::Areas, "areas")}) {
    ScreenFit::Resized(round).Add(&canvas, [&heard, &hidden, name] {
      heard.push_back(fmt::format("{} {:.0f}", name, hidden.Rectangle().Width()));
    });
  }
  engine.Frames(2);
  EXPECT_THAT(heard, testing::IsEmpty());

  Screen::Current() = {.width = 1280, .height = 720};
  engine.Frames(3);
  // The fit takes the smaller scale, 720 / 1920 = 0.375, and 1280 / 0.375 is 3413. The rounds keep
  // their own order, not that of subscription, and the first already sees the inactive canvas
  // refitted.
  EXPECT_THAT(heard, testing::ElementsAre("scale 3413", "areas 3413", "content 3413"));
}

}  // namespace
}  // namespace hx::test
