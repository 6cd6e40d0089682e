#include "engine/ui/backdrop.h"

#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "ui_fixture.h"

namespace hx::test {
namespace {

class UiBackdrop : public UiTest {
 protected:
  /// A panel of its own: a backdrop over the whole screen, then a card with a title.
  struct Panel {
    UiRect& root;
    Backdrop& backdrop;
  };
  Panel AddPanel(std::string name, float alpha, UiRect* parent = nullptr) {
    UiRect& panel = (parent ? *parent : root).AddChild(std::move(name)).Stretch();
    UiRect& veil = Box(panel, {-100, -100, 740, 1160}, "Veil");
    veil.Owner().Get<Image>()->SetAlpha(alpha);
    Backdrop& backdrop = veil.Add<Backdrop>();
    Box(panel, {100, 400, 340, 200}, "Card")
        .AddChild("Title")
        .Stretch()
        .Add<Label>()
        .SetText(panel.Owner().Name());
    return {panel, backdrop};
  }

  /// How much shows of each panel's title, bottom first.
  std::vector<float> TitlesShown() {
    engine.Frames(2);
    std::vector<float> shown;
    for (const VisibleLabel& label : VisibleLabels()) shown.push_back(label.shown);
    return shown;
  }
};

TEST_F(UiBackdrop, APanelOverAnotherCoversItWholeAndClosingItBringsItBack) {
  const Panel lower = AddPanel("Lower", 0.74f);
  EXPECT_THAT(TitlesShown(), testing::ElementsAre(1));

  const Panel upper = AddPanel("Upper", 0.6f);
  EXPECT_THAT(TitlesShown(), testing::ElementsAre(testing::FloatNear(0, 0.021f), 1));
  EXPECT_TRUE(upper.backdrop.IsCovering());
  EXPECT_FALSE(lower.backdrop.IsCovering());

  upper.root.Owner().SetActive(false);
  EXPECT_THAT(TitlesShown(), testing::ElementsAre(1));
  EXPECT_FALSE(upper.backdrop.IsCovering());
}

TEST_F(UiBackdrop, OnlyAShownBackdropOfAnotherPanelIsCovered) {
  // An input blocker beneath dims nothing, so there is nothing to cover.
  const Panel blocker = AddPanel("Blocker", 0);
  const Panel popup = AddPanel("Popup", 0.74f);
  engine.Frames(2);
  EXPECT_FALSE(popup.backdrop.IsCovering());

  // Two veils of one panel add up as they are.
  UiRect& second = Box(popup.root, {-100, -100, 740, 1160}, "Second");
  second.Owner().SetSiblingIndex(1);
  second.Owner().Get<Image>()->SetAlpha(0.35f);
  Backdrop& mark = second.Add<Backdrop>();
  engine.Frames(2);
  EXPECT_FALSE(mark.IsCovering());
  EXPECT_FALSE(popup.backdrop.IsCovering());

  blocker.backdrop.Picture()->SetAlpha(0.5f);
  engine.Frames(2);
  EXPECT_TRUE(popup.backdrop.IsCovering());
}

}  // namespace
}  // namespace hx::test
