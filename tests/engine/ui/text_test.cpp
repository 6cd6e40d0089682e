/*
 * Checks how a label reads its tags, finds glyphs, breaks lines, shrinks to fit and is listed as
 * visible. The tests set a text on one shared label and read the result from its text block at
 * once, without running a frame themselves. Offsets into a text are bytes of UTF-8, not
 * characters, which matters wherever a caret is looked up.
 */
#include "base/text.h"

#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/text/text_block.h"
#include "ui_fixture.h"

namespace hx::test {
namespace {

class UiText : public UiTest {
 protected:
  // The box reaches from (170, 380) to (370, 580) on the screen. The root it hangs from belongs to
  // the base class and so exists before this member is made.
  Label& label = root.AddChild("Label").Place(Align::Center, {0, 0}, {200, 200}).Add<Label>();
};

TEST_F(UiText, TagsAreReadAndOtherBracketsAreShown) {
  label.SetSprites({Sprite::White()});
  // A tag is taken out only if its name and its value can be read; a stray closing tag vanishes
  // too. Anything else in angle brackets stays in the text as typed.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#ff000080>a<b>b</b></color><color=\"red\">c", "abc"},
      {"5 <sprite=0></color>", "5 "},
      {"List<int> a<b 1>0 <", "List<int> a<b 1>0 <"},
      {"a < <b>b", "a < b"},
      {"<color=nonsense>a<sprite=x><>", "<color=nonsense>a<sprite=x><>"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(label.SetText(text).PlainText(), plain);
}

TEST_F(UiText, EveryFontFallsBackForOtherScriptsAndSigns) {
  for (const Font font : {Font::Display, Font::Body, Font::BodyBold}) {
    label.SetFont(font).SetText("Größe Привет こんにちは 你好 ¥₩€£₹∞—·…\u200B\r\n");
    // The zero-width space and the line ending at the end of the text have nothing to draw and
    // must not count as missing.
    EXPECT_FALSE(label.Block().LacksGlyph());
  }
  EXPECT_TRUE(label.SetText("\U0010FFFD").Block().LacksGlyph());
  EXPECT_TRUE(label.SetText("<sprite=3>").Block().LacksGlyph());
}

TEST_F(UiText, LinesBreakBetweenWordsAndIdeographsButNotBeforePunctuation) {
  // Compares with the byte before, so the offset must be at least 1. Up is positive, so a lower
  // line has the smaller y.
  const auto startsLine = [&](size_t offset) {
    return label.Block().CaretAt(offset).y < label.Block().CaretAt(offset - 1).y;
  };
  label.SetText("three little words\nx");
  EXPECT_TRUE(startsLine(13));
  EXPECT_EQ(label.Block().LineCount(), 3u);
  label.SetText("一二三四五。");  // five fit on a line
  // Each ideograph takes three bytes, so 12 is the fifth one and 15 the full stop. The stop may
  // not begin a line and pulls the fifth down with it.
  EXPECT_EQ(label.Block().CaretAt(12).y, label.Block().CaretAt(15).y);
  EXPECT_EQ(label.Block().LineCount(), 2u);
  label.SetText("Donaudampfschiff");
  EXPECT_EQ(label.Block().LineCount(), 2u);

  // The new text is set before the argument is evaluated, so this is its own preferred width, and
  // rounding must not make it wrap there.
  label.SetText("three little words").Rectangle().SetSize(kHorizontal, label.PreferredWidth());
  EXPECT_EQ(label.Block().LineCount(), 1u);
}

/// The lines as they are set, told apart by the height of their carets.
std::vector<std::string> LinesOf(const Label& label) {
  const std::string text = label.PlainText();
  std::vector<std::string> lines;
  float lineY = INFINITY;
  // Each round takes one code point off the front. The infinite start height makes the first one
  // open a line, so lines.back() exists; an empty text gives no lines.
  for (std::string_view rest = text; !rest.empty();) {
    const size_t offset = text.size() - rest.size();
    PopCodePoint(rest);
    const float y = label.Block().CaretAt(offset).y;
    if (y < lineY) lines.emplace_back();
    lineY = y;
    lines.back() += text.substr(offset, text.size() - rest.size() - offset);
  }
  return lines;
}

TEST_F(UiText, LinesBreakByTheRulesOfTheTextsLanguage) {
  struct Case {
    std::string_view language, text;
    float width;
    std::vector<std::string> lines;
  };
  // Three ideographs fit in 120 units.
  const Case cases[] = {
      {"", "また明日！", 120, {"また明", "日！"}},
      {"ja", "また明日！", 120, {"また", "明日！"}},
      {"ja-JP", "日本語の文章", 120, {"日本語", "の文章"}},
      {"zh-Hans", "明天见！", 120, {"明天", "见！"}},
      {"de", "Bis morgen, Freunde!", 260, {"Bis morgen, ", "Freunde!"}},
      {"ru", "До завтра, друзья!", 260, {"До завтра, ", "друзья!"}},
  };
  for (const Case& one : cases) {
    Label::SetLanguage(one.language);
    label.SetText(one.text).Rectangle().SetSize(kHorizontal, one.width);
    EXPECT_EQ(LinesOf(label), one.lines) << one.language << " " << one.text;
  }
  // A label already set follows a change of language.
  Label::SetLanguage("");
  label.SetText("また明日！").Rectangle().SetSize(kHorizontal, 120);
  ASSERT_EQ(LinesOf(label).size(), 2u);
  // The text is not set again: the change of language alone must break it anew.
  Label::SetLanguage("ja");
  EXPECT_EQ(LinesOf(label), (std::vector<std::string>{"また", "明日！"}));
}

TEST_F(UiText, ATextShrinksBeforeItSplitsAWordOrOverflows) {
  label.SetText("Donaudampfschiff").SetShrinkToFit(12);
  EXPECT_EQ(label.Block().LineCount(), 1u);
  // The lower bound shows that the text shrinks no further than the 200 units of the box require.
  EXPECT_THAT(label.Block().Bounds().width, testing::AllOf(testing::Gt(185), testing::Le(200.2f)));
  EXPECT_FALSE(VisibleLabels().at(0).overflows);

  label.SetShrinkToFit(30).SetWrap(false);
  // The size stops at the minimum of 30 even though the word, which may not wrap now, is still too
  // wide.
  EXPECT_EQ(label.Block().FontSize(), 30);
  EXPECT_TRUE(VisibleLabels().at(0).overflows);
}

TEST_F(UiText, OnlyLabelsThatCanBeSeenAreListed) {
  label.SetText("Hi").SetAlign(Align::TopRight);
  EXPECT_NEAR(glm::distance(VisibleLabels().at(0).screenRect.Max(), Vec2(370, 580)), 0, 0.01f);

  auto& group = root.Add<CanvasGroup>();
  group.alpha = 0;
  EXPECT_TRUE(VisibleLabels().empty());
  group.alpha = 1;
  label.Rectangle().SetAnchoredPosition({300, 0});
  // The label's box still covers x 470 to 540 of the screen, but the text sits at its right end,
  // beyond the edge.
  EXPECT_TRUE(VisibleLabels().empty());
}

}  // namespace
}  // namespace hx::test
