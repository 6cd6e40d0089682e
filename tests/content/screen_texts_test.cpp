/*
 * Checks the game's texts from two sides: how they fit on the screens, and whether the
 * localization table is complete. The parameterized test tours the same screens once for each
 * locale and looks for overflow and missing texts after every stop. The table tests read the CSV
 * row by row, then ask the table for the texts that the loaded panels use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/scene/assets.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "shared/language_localization_manager.h"
#include "shared/localized_text.h"
#include "support/test_app.h"

using namespace hx;

namespace {

/// The taps that lead from one screen to the next.
const std::vector<std::vector<std::string>> kTour = {
    {"SkinsButton"},
    {"backgroundSkin/Lock"},
    {"LockedSkin/Close", "ShopBox/Close", "GiftsButton"},
    {"StaminaTab"},
    {"FreeRevives"},
    {"ResourcePanel/Close", "DailyButton"},
    {"7day/Close", "OfferButton"},
    {"LimitedOffer/Close", "VipButton"},
    {"VipBox/Close", "PowerUpsButton"},
    {"TrySkin"},
    {"SkinTrialBox/OK", "HellButton"},
    {"MessageBox/OK", "SettingsButton"},
    {"SettingsBox/Close", "mainstart"},
};

class EveryLanguage : public testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(EveryLanguage, FitsOnEveryScreen) {
  test::TestApp app;
  // The wait gives the screen that was just tapped open time to settle before its labels are
  // measured.
  const auto check = [&] { app.Run("wait 1\n expect-fit\n expect-none texts 'not found'"); };
  // A European device asks for consent at the first launch; this one was answered before.
  app.Run(
      fmt::format("set /standins/device/locale \"{}\"\n"
                  " do consent {{\"consent\": true}}\n"
                  " store currentLevel 2\n wait 10",
                  GetParam()));
  check();
  // A stop is checked only after its last tap: the third one closes two boxes and opens the gifts,
  // and only the gifts are measured.
  for (const auto& taps : kTour) {
    for (const std::string& target : taps) app.Run("tap " + target);
    check();
  }
  // The steps depend on each other: the failed round brings up the revive button, and the revived
  // round is then won.
  for (const char* step : {"play fail", "tap ReviveButton\n play win"}) {
    app.Run(step);
    check();
  }
}

// A new language needs its locale here and a higher cell count in the table test below.
INSTANTIATE_TEST_SUITE_P(Screens, EveryLanguage,
                         testing::Values("en-US", "de-DE", "it-IT", "es-ES", "pt-BR", "ja-JP",
                                         "zh-CN", "fr-FR", "ru-RU"));

TEST(TextTable, HasEveryTextInEveryLanguageWithItsPlaceholder) {
  test::TestApp app;
  for (const std::string& row : Split(Trim(*Assets::ReadFile("text/Localization.txt")), '\n')) {
    const auto cells = LanguageLocalizationManager::SplitCsvLine(row);
    ASSERT_EQ(cells.size(), 10u) << row;
    // Cell 1 is the reference that cells 2 to 9 are compared with; cell 0 is not looked at.
    for (size_t language = 2; language < cells.size(); ++language) {
      EXPECT_FALSE(IsBlank(cells[language])) << row;
      // A reference with "XXX LEVELS" demands that whole phrase in every language, while one with
      // "XXX" alone demands the placeholder and forbids the phrase.
      for (const char* placeholder : {"XXX", "XXX LEVELS"}) {
        EXPECT_EQ(Contains(cells[language], placeholder), Contains(cells[1], placeholder)) << row;
      }
    }
  }
}

// The tour reaches only some pages; a text missing from the table must not hide on the others.
TEST(TextTable, HasEveryTextThatAPanelAsksFor) {
  test::TestApp app;
  app.Run("do consent {\"consent\": true}\n wait 10");
  LanguageLocalizationManager& table = *LanguageLocalizationManager::Instance();
  // The table's own answer to this key serves as the mark of a missing text, so the checks follow
  // its wording.
  const std::string missing = table.GetString("");
  for (const Ref<Label>& label : FindAll<Label>(Search::IncludeInactive)) {
    EXPECT_THAT(label->Text(), testing::Not(testing::HasSubstr(missing))) << label->Owner().Path();
  }
  // The labels above show what is already set; this asks the table for each component's text,
  // whatever its label shows now.
  for (const Ref<LocalizedText>& text : FindAll<LocalizedText>(Search::IncludeInactive)) {
    EXPECT_NE(table.GetString(text->textID), missing)
        << text->Owner().Path() << " asks for " << text->textID;
  }
}
