#include "engine/ui/inspection.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui_fixture.h"

namespace hx::test {
namespace {

class UiInspection : public UiTest {
 protected:
  /// An image over the whole screen and past it, as a popup's veil is.
  UiRect& Veil(float alpha) {
    UiRect& veil = Box(root, {-100, -100, 740, 1160}, "Veil");
    veil.Owner().Get<Image>()->SetAlpha(alpha);
    return veil;
  }

  Label& title = Box(root, {100, 400, 340, 100}, "Card")
                     .AddChild("Title")
                     .Place(Align::Center, {0, 0}, {300, 80})
                     .Add<Label>()
                     .SetText("So close!");
};

TEST_F(UiInspection, WhatIsDrawnOverATextHidesItsShare) {
  engine.Frames();
  EXPECT_FLOAT_EQ(VisibleLabels().at(0).shown, 1);

  // Its own card lies below it, and a text over it hides nothing.
  root.AddChild("Caption").Place(Align::Center, {0, -30}, {300, 80}).Add<Label>().SetText("x");
  UiRect& veil = Veil(0.74f);
  engine.Frames();
  EXPECT_NEAR(VisibleLabels().at(0).shown, 0.26f, 1e-4f);
  Veil(0.5f);
  engine.Frames();
  EXPECT_NEAR(VisibleLabels().at(0).shown, 0.13f, 1e-4f);

  // Only what covers the middle counts, and a card over it hides it whole.
  Box(root, {0, 0, 540, 300}, "Below");
  engine.Frames();
  EXPECT_NEAR(VisibleLabels().at(0).shown, 0.13f, 1e-4f);
  Box(veil, {280, 500, 200, 200}, "CardOverTheMiddle");
  engine.Frames();
  EXPECT_FLOAT_EQ(VisibleLabels().at(0).shown, 0);
}

TEST_F(UiInspection, ControlsAreListedOnceWithTheirRectangleCutOnlyByMasks) {
  UiRect& button = Box(root, {400, 800, 300, 100}, "Wide");
  button.Add<Button>();
  Box(button, {0, 0, 50, 50}, "Icon");
  UiRect& list = Box(root, {0, 0, 540, 200}, "List");
  list.Add<RectMask>();
  UiRect& row = Box(list, {-200, 150, 900, 100}, "Row");
  row.Add<Button>();
  UiRect& faded = Box(root, {0, 300, 100, 100}, "Faded");
  faded.Add<Button>();
  faded.Add<CanvasGroup>().alpha = 0;
  engine.Frames();

  const std::vector<VisibleControl> controls = VisibleControls();
  ASSERT_EQ(controls.size(), 2u);
  EXPECT_EQ(controls[0].object->Name(), "Wide");
  // Past the screen's right edge, which the draw order's clip would hide.
  EXPECT_THAT(controls[0].screenRect, IsRect(400, 800, 300, 100));
  EXPECT_EQ(controls[1].object->Name(), "Row");
  EXPECT_THAT(controls[1].screenRect, IsRect(0, 150, 540, 50));

  // What lies over a control hides it, as a card does or a veil.
  Box(root, {0, 0, 200, 300}, "Clear").Owner().Get<Image>()->SetAlpha(0);
  Veil(0.6f);
  engine.Frames();
  EXPECT_NEAR(VisibleControls().at(1).shown, 0.4f, 1e-4f);
  Box(root, {0, 0, 540, 300}, "CardOverTheRow");
  engine.Frames();
  EXPECT_FLOAT_EQ(VisibleControls().at(1).shown, 0);
}

}  // namespace
}  // namespace hx::test
