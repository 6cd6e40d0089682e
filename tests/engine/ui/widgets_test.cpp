/*
 * Drives toggles, sliders, scroll views, drop-downs and input fields as a user would, with
 * pointer, wheel and keys, and checks what they show and what they report. Callbacks collect the
 * reported values in a vector, so a missing, doubled or misplaced report fails the comparison.
 */
#include "engine/scene/time.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspection.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace hx::test {
namespace {

using testing::ElementsAre;

class UiWidgets : public UiTest {
 protected:
  // The field has no label of its own; it shows its text in the one assigned here.
  InputField& Field() {
    UiRect& box = Box(root, {0, 0, 200, 60});
    auto& field = box.Add<InputField>();
    field.label = box.AddChild("Text").Add<Label>("", TextStyle{.align = Align::Left});
    return field;
  }
  // Text and keys are fed before a single frame runs, so the field gets them together, and the
  // tests rely on the text being applied before the keys.
  void Type(std::string_view text, std::vector<Key> keys = {}) {
    Engine::Use<Input>().FeedText(text);
    for (const Key key : keys) Engine::Use<Input>().FeedKey(key);
    engine.Frames();
  }
};

TEST_F(UiWidgets, AToggleReportsClicksAndChangesFromCodeUnlessSilent) {
  auto& toggle = Box(root, {0, 0, 100, 100}).Add<Toggle>();
  toggle.onMark = toggle.Owner().AddChild("Mark");
  std::vector<bool> heard;
  toggle.onValueChanged.Add([&](bool on) { heard.push_back(on); });

  Tap({50, 50});
  toggle.SetIsOn(true);
  toggle.SetIsOn(false);
  EXPECT_FALSE(toggle.onMark->IsActive());
  toggle.SetIsOnSilently(true);
  EXPECT_TRUE(toggle.onMark->IsActive());
  // Setting the value it already has reports nothing, nor does the silent change, though that one
  // still shows the mark.
  EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(UiWidgets, ASliderFollowsThePointerWithinItsRange) {
  UiRect& track = Box(root, {100, 0, 200, 40});
  auto& slider = track.Add<Slider>().SetRange(10, 20, /*wholeNumbers=*/true);
  slider.fill = track.AddChild("Fill");
  std::vector<float> heard;
  slider.onValueChanged.Add([&](float value) { heard.push_back(value); });

  Press({163, 20});
  // 63 of 200 pixels give 13.15, which is rounded to 13, and the fill follows the rounded value:
  // 60 pixels, not 63.
  EXPECT_THAT(slider.fill->ScreenRect(), IsRect(100, 0, 60, 40));
  Move({500, 300});
  Release({520, 300});
  EXPECT_THAT(heard, ElementsAre(13, 20));
}

TEST_F(UiWidgets, AScrollViewDragsCoastsSpringsBackAndTakesTheWheel) {
  // With the game's time stopped, the waits below show that scrolling runs on real time.
  Time::SetScale(0);
  auto& scroll = Box(root, {0, 100, 200, 200}).Add<ScrollView>();
  UiRect& content = scroll.MakeContent();
  content.Add<VerticalLayout>();
  for (int i = 0; i < 10; ++i) Box(content, {0, 0, 200, 100});
  engine.Frames();
  EXPECT_EQ(scroll.MaxOffset(), 800);

  Press({50, 120});
  for (int y = 140; y <= 220; y += 20) Move({50, y});
  // The finger moved up by 100, so the top of the content lies at 400, 100 above that of the view,
  // and its bottom at 400 - 1000 = -600.
  EXPECT_THAT(content.ScreenRect(), IsRect(0, -600, 200, 1000));
  Release({50, 220});
  engine.Wait(0.5);
  Tap({50, 220});
  const float caughtAt = scroll.Offset();
  EXPECT_GT(caughtAt, 200);
  engine.Wait(0.5);
  EXPECT_EQ(scroll.Offset(), caughtAt);

  scroll.SetOffset(0);
  Press({50, 280});
  Release({50, 180});
  // Pulled 100 past the start, the content resists and follows only part of the way, then springs
  // back.
  EXPECT_THAT(scroll.Offset(), testing::AllOf(testing::Lt(-10), testing::Gt(-100)));
  engine.Wait(1);
  EXPECT_NEAR(scroll.Offset(), 0, 0.2f);

  Engine::Use<Input>().FeedWheel(-100);
  engine.Frames();
  EXPECT_FLOAT_EQ(scroll.Progress(), 1);
  scroll.Reveal(UiRect::Of(content.Owner().Child(3)));
  // The fourth row begins 300 below the top of the content, and coming back from the end stops
  // with that row at the top of the view.
  EXPECT_NEAR(scroll.Offset(), 300, 0.01f);
}

TEST_F(UiWidgets, ADropDownOpensOnScreenAtItsChoiceAndClosesOnAPickOrOutside) {
  auto& list = Box(root, {100, 20, 300, 60}).Add<DropDown>();
  list.style.visibleItems = 2;
  list.SetOptions({"A", "B", "C", "D"}).SetValue(3);
  // Lies over the space where the list opens, so the options must be drawn and tapped above it.
  Box(root, {0, 90, 540, 800}, "Later sibling");
  std::vector<int> heard;
  list.onValueChanged.Add([&](int index) { heard.push_back(index); });

  Tap({200, 50});
  Tap({500, 900});
  EXPECT_FALSE(list.IsOpen());

  Tap({200, 50});
  const std::vector<VisibleLabel> shown = VisibleLabels();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].text, "D");
  Tap(shown[0].screenRect.Center());
  // The two visible options are C and D, as the list opens at its choice; tapping the upper one
  // picks index 2.
  EXPECT_THAT(heard, ElementsAre(2));
  EXPECT_TRUE(VisibleLabels().empty());
}

TEST_F(UiWidgets, AnInputFieldEditsByCharacterAndEndsOnEnterEscapeOrAPressElsewhere) {
  InputField& field = Field();
  std::vector<std::string> ended;
  field.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
  InputField::SetClipboardReader([] { return std::string("<b>\n"); });

  Type("unheard");
  Tap({50, 30});
  // Backspace removes the last character, two steps left and Delete remove the second, which
  // leaves "ab" with the caret in between. The pasted text goes in there without its line break,
  // and its tag is shown as typed.
  Type("aяb日", {Key::Backspace, Key::Left, Key::Left, Key::Delete, Key::Paste, Key::Enter});
  EXPECT_EQ(field.label->PlainText(), "a<b>b");
  Tap({50, 30});
  Type("undone", {Key::Escape});
  Tap({50, 30});
  Type(" and a tail longer than the box");
  EXPECT_NEAR(field.label->Owner().Child(0).Get<UiRect>()->ScreenRect().Max().x, 200, 0.1f);
  Tap({400, 400});
  // Escape also reports an end, with the text from before that edit.
  EXPECT_THAT(ended, ElementsAre("a<b>b", "a<b>b", "a<b>b and a tail longer than the box"));
  EXPECT_THAT(field.label->Rectangle().ScreenRect(), IsRect(0, 0, 200, 60));
}

TEST_F(UiWidgets, AnInputFieldRefusesWhatItsSettingsForbid) {
  InputField& field = Field();
  field.content = InputField::Content::Decimal;
  field.characterLimit = 5;
  Tap({50, 30});
  Type("-1x-.2.345", {Key::Enter});
  field.readOnly = true;
  Tap({50, 30});
  Type("", {Key::Backspace});
  // The letter, the second minus and the second point are refused, and the limit of 5 characters
  // cuts off the 4 and the 5. Read-only then ignores the Backspace.
  EXPECT_EQ(field.Text(), "-1.23");
}

}  // namespace
}  // namespace hx::test
