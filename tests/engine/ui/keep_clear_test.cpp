#include "engine/ui/keep_clear.h"

#include "engine/ui/button.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "ui_fixture.h"

namespace hx::test {
namespace {

class KeepClearTest : public UiTest {
 protected:
  /// A notice of 300 by 80 whose own place is high in the middle, as the coin notice's is.
  UiRect& notice = Box(root, {120, 800, 300, 80}, "Notice");
  KeepClear& mark = notice.Add<KeepClear>();

  Rect Place() const { return notice.ScreenRect(); }
};

TEST_F(KeepClearTest, StepsAsideFromATitleOrAControlAndGoesBackWhenItIsGone) {
  engine.Frames(2);
  EXPECT_THAT(Place(), IsRect(120, 800, 300, 80));

  // A popup's title comes under it, and it moves to the nearest free place, no further.
  UiRect& title = root.AddChild("Title").Place(Align::BottomLeft, {100, 760}, {340, 90});
  title.Add<Label>().SetText("Settings");
  engine.Frames(2);
  const Rect aside = Place();
  EXPECT_FALSE(aside.Overlaps(title.ScreenRect()));
  EXPECT_LT(std::abs(aside.y - 800), 200);

  // Under a veil the title is out of use, and the notice may lie over it again.
  UiRect& veil = Box(root, {-10, -10, 560, 980}, "Veil");
  veil.Owner().Get<Image>()->SetAlpha(0.75f);
  engine.Frames(2);
  EXPECT_THAT(Place(), IsRect(120, 800, 300, 80));

  // A button in use counts as a title does; a "tap anywhere" area does not.
  title.Owner().SetActive(false);
  veil.Owner().SetActive(false);
  UiRect& tapAnywhere = Box(root, {0, 0, 540, 960}, "TapAnywhere");
  tapAnywhere.Add<Button>();
  tapAnywhere.Owner().SetSiblingIndex(0);
  UiRect& button = Box(root, {200, 780, 140, 120}, "Button");
  button.Add<Button>();
  engine.Frames(2);
  EXPECT_FALSE(Place().Overlaps(button.ScreenRect()));
  button.Owner().SetActive(false);
  engine.Frames(2);
  EXPECT_THAT(Place(), IsRect(120, 800, 300, 80));
}

TEST_F(KeepClearTest, StaysWhereItBelongsWhenNoPlaceIsFree) {
  for (float y = 0; y < 960; y += 100) {
    Box(root, {0, y, 540, 90}, "Row").Add<Button>();
  }
  engine.Frames(2);
  EXPECT_THAT(Place(), IsRect(120, 800, 300, 80));
}

}  // namespace
}  // namespace hx::test
