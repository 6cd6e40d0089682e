/*
 * Checks the text helpers: splitting, escaping, UTF-8, format patterns, number conversion,
 * cultures, colours and the hiding of secrets in the log. Much of it pins down edge cases, where
 * malformed input must give a defined result.
 */
#include "base/text.h"

#include <cmath>

#include <gtest/gtest.h>

#include "base/color.h"
#include "base/culture.h"
#include "base/numbers.h"
#include "support/log_capture.h"

namespace hx {
namespace {

TEST(Text, SplitsEncodesAndStripsTags) {
  EXPECT_EQ(Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
  // Replaced text is not searched again, or this call would never end.
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(UrlEncode("a b+é/~"), "a%20b%2B%C3%A9%2F~");
  // A plus sign stays a plus, and escapes that are malformed or cut short are copied unchanged.
  EXPECT_EQ(UrlDecode("a%20b+%c3%A9%zz%4"), "a b+é%zz%4");
  EXPECT_EQ(StripColorTags("<color=#f00>a</color> < b <color=red"), "a < b <color=red");
}

TEST(Text, BadUtf8BecomesTheReplacementCharacter) {
  // The lone byte FF and the character cut off after two bytes become one replacement character
  // each.
  std::string_view text = "aя日\xF0\x9F\x8E\x83\xFF\xE6\x97";
  std::string copy;
  while (!text.empty()) AppendCodePoint(copy, PopCodePoint(text));
  EXPECT_EQ(copy, "aя日\U0001F383\uFFFD\uFFFD");

  EXPECT_TRUE(IsUtf8(copy));
  EXPECT_TRUE(IsUtf8(""));
  // The first literal is split because "c" and "d" would otherwise be read as further digits of
  // the hex escape. The others are a cut-off character, an overlong slash and a surrogate.
  for (const std::string_view bad : {"ab\xFF"
                                     "cd",
                                     "\xE6\x97", "\xC0\xAF", "\xED\xA0\x80"}) {
    EXPECT_FALSE(IsUtf8(bad)) << bad;
  }
}

TEST(Text, FillsPatternsAndRefusesMalformedOnes) {
  // D3 counts digits without the sign, so -7 becomes -007. Doubled braces print as single ones.
  EXPECT_EQ(FormatPattern("{1:00}:{0:D3} {{{2}}}", {-7, 5, true}), "05:-007 {True}");
  EXPECT_EQ(FormatPattern("{0:F1} {1:N0} {1:N}", {12.35f, -1234567}),
            "12.4 -1,234,567 -1,234,567.00");
  // A # drops a trailing zero and a 0 keeps it, so 100 prints as "100" or "100.0".
  EXPECT_EQ(FormatPattern("{0:0.##} {1:0.##} {1:0.0#}", {1.504, 100.0}), "1.5 100 100.0");
  for (const char* bad : {"{", "}", "{}", "{1}", "{-1}", "{0:Q}", "{0:F999999999}"}) {
    EXPECT_EQ(FormatPattern(bad, {1}), std::nullopt) << bad;
  }
}

TEST(Numbers, ParseOnlyWholeTextsInRange) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseDouble("-1.5E+2"), -150);
  // The last text is one more than INT32_MAX.
  for (const char* bad : {"", "+-1", "1x", "1.0", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Numbers, PrintInShortestAndFixedForm) {
  // The exponent form starts at 1E+21 and 1E-05 here, while 1000000 and 0.0001 stay plain. The
  // double 12.35 lies just below its decimal text yet rounds to 12.4, and a result of zero loses
  // its minus sign.
  const std::pair<std::string, const char*> cases[] = {
      {ToText(2.0), "2"},          {ToText(0.1f), "0.1"},
      {ToText(1e21), "1E+21"},     {ToText(1e6), "1000000"},
      {ToText(0.0001), "0.0001"},  {ToText(1e-5f), "1E-05"},
      {ToFixed(12.35, 1), "12.4"}, {ToFixed(-99.995, 2), "-100.00"},
      {ToFixed(2.5, 0), "3"},      {ToFixed(-0.004, 2), "0.00"},
      {ToFixed(7, 2), "7.00"}};
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Numbers, ConversionsAreDefinedAtTheEdges) {
  EXPECT_EQ(TruncateToInt(NAN), 0);
  EXPECT_EQ(TruncateToInt(-1e30), INT32_MIN);
  EXPECT_EQ(TruncateToInt64(0x1p63), INT64_MAX);
  // A half goes to the even neighbour here, whereas ToFixed turns 2.5 into 3.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
}

TEST(Culture, WritesAndReadsWithItsOwnSeparatorsAndCase) {
  const Culture german = Culture::Named("de_DE.UTF-8");
  EXPECT_EQ(german.Localize("-1234567.5", true), "-1.234.567,5");
  EXPECT_EQ(german.ParseDouble("1.234,5"), 1234.5);
  // Turkish has a dotted capital for i, so the culture must take part in changing case.
  EXPECT_EQ(Culture::Named("tr-TR").ToUpper("iя"), "İЯ");
  EXPECT_EQ(Culture::Named("qq-XX").name, "");
  EXPECT_EQ(Culture::Named("C").Localize("-123.5", true), "-123.5");
}

TEST(Color, ParsesHexAndNames) {
  // Each digit of the short form is doubled, and a missing alpha counts as FF.
  EXPECT_EQ(Color::Parse("#f80")->ToHex(), "FF8800FF");
  EXPECT_EQ(Color::Parse("#12345678")->ToHex(), "12345678");
  EXPECT_EQ(Color::Parse("Red"), Color::Hex(0xFF0000));
  for (const char* bad : {"#", "#12345", "#ggg", "fff"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(Log, TapsGetLinesWithoutTagsOrSecrets) {
  const test::LogCapture log;
  // One secret begins the other. The longer must be hidden whole, or "-and-more" would be left in
  // the line.
  Log::HideSecret("hunter2");
  Log::HideSecret("hunter2-and-more");
  Log::Info("<color=red>key</color> hunter2-and-more, {}.", "hunter2");
  EXPECT_TRUE(log.Has("key ****, ****."));
}

}  // namespace
}  // namespace hx
