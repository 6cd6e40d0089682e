/*
 * Checks how rows of a semicolon-separated text file become strings looked up by key and language
 * column, and how a label is filled from them. The splitter is tested alone; the other tests set
 * up a TestEngine, provide the file's text as an asset and then read through the table's single
 * instance or a wired component. The order matters, as the table can serve only what was provided
 * before it loads.
 */
#include <gmock/gmock.h>

#include "engine/storage/stored.h"
#include "engine/ui/label.h"
#include "shared/language_localization_manager.h"
#include "shared/localized_text.h"
#include "studio/localization/language_controller.h"
#include "support/fake_device.h"
#include "support/test_engine.h"
#include "support/wiring.h"

using namespace hx;
using platform::LanguageCode;
using Table = LanguageLocalizationManager;

namespace {

constexpr const char* kFile = "text/Localization.txt";

TEST(TextTable, SplitsRows) {
  const std::pair<const char*, std::vector<std::string>> kCases[] = {
      {"k;;t", {"k", "", "t"}},
      {";k;t;", {"", "k", "t"}},
      {R"(k;"a;b ""c""";5" nail)", {"k", R"(a;b ""c"")", "5\" nail"}},
      {R"("open;"";x)", {"open;", "\"", "x"}},
      {R"("";"never)", {"\"\"", "\"never"}},
  };
  // A quote inside a cell, as in 5" nail, is plain text, and doubled quotes within a longer quoted
  // cell stay doubled.
  for (const auto& [row, cells] : kCases) EXPECT_EQ(Table::SplitCsvLine(row), cells) << row;
}

TEST(TextTable, TheDeviceAlonePicksTheColumn) {
  using enum LanguageCode;
  // Chinese without a script shares column 0 with English.
  const std::pair<LanguageCode, int> kCases[] = {
      {English, 0},    {Chinese, 0},           {German, 1},
      {Portuguese, 4}, {ChineseSimplified, 6}, {Russian, 8}};
  for (const auto& [language, column] : kCases) {
    test::TestEngine engine;
    test::FakeDevice device;
    device.facts.language = language;
    Assets::ProvideFile(kFile, "k;0;1;2;3;4;5;6;7;8\r\n");
    // Set before the first lookup, so a table that followed this call would not give the device's
    // column.
    TarsenSDK::Localization::LanguageController::ChangeLanguage(French);
    EXPECT_EQ(Table::instance()->GetString("k"), std::to_string(column));
    EXPECT_EQ(Stored::GetInt("currentLanguage", -1), column);
  }
}

TEST(TextTable, BadRowsAreSkippedAndTheRestIsServed) {
  test::TestEngine engine;
  Assets::ProvideFile(kFile, "a;first\nshort\na;second\n\nleft;<<XXX>> of YYY\n");
  Table& table = *Table::instance();
  EXPECT_EQ(table.GetString("a"), "first");
  EXPECT_EQ(table.GetString("short", "x"), "String not found!");
  EXPECT_EQ(table.GetString("left"), "<color=#ffffffff>XXX</color> of YYY");
  EXPECT_EQ(table.GetString("left", "1", "2"), "<<1>> of 2");

  Assets::ProvideFile(kFile, std::nullopt);
  table.LoadLocalization();
  // The failed reload must also drop the rows served a moment ago.
  EXPECT_EQ(table.GetString("a"), "String not found!");
  EXPECT_EQ(engine.log.Errors().size(), 1u);
}

TEST(TextTable, ALabelIsFilledInAndThenCapitalised) {
  test::TestEngine engine;
  Assets::ProvideFile(kFile, "day;día XXX\n");
  Label& label = Object::Create("Day").Add<Label>();
  test::AddWired<LocalizedText>(label.Owner(), [](LocalizedText& text) {
    text.textID = "day";
    text.XXX = "uno";
    text.capitalized = true;
  });
  // The capital UNO shows that the filling comes before the capitals.
  EXPECT_EQ(label.Text(), "DÍA UNO");
}

}  // namespace
