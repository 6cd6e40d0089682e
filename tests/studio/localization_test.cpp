/*
 * Checks the translation table, the choice of language and the components that show the result.
 * The tests hand in their own resource files, and lookups, language changes and localizators then
 * work from those. One test reads the shipped table instead and looks for gaps. Changing the
 * language announces it, and enabled localizators answer by replacing their text or sprite.
 */
#include <gmock/gmock.h>

#include "engine/storage/stored.h"
#include "engine/ui/button.h"
#include "shared/language_changer_button.h"
#include "studio/localization/language_changer_dropdown.h"
#include "studio/localization/localization_controller.h"
#include "studio/localization/localization_serializer.h"
#include "studio/localization/localizators.h"
#include "support/fake_device.h"
#include "support/test_engine.h"

using namespace hx;
using namespace TarsenSDK::Localization;
using enum LanguageCode;
using testing::ElementsAre;
using Serializer = LocalizationSerializer;

namespace {

class KitLocalization : public testing::Test {
 protected:
  // Passing no text makes the file count as absent.
  static void Provide(std::string_view file, std::optional<std::string> text) {
    Assets::ProvideFile(Serializer::ResourcePath(file), std::move(text));
  }

  test::TestEngine engine;
  test::FakeDevice device;
};

TEST_F(KitLocalization, ReadsQuotesLineBreaksAndOddHeaders) {
  // A doubled quote always gives one quote character, so the field "" reads as a single quote and
  // not as empty. The comma at the end adds no sixth field.
  EXPECT_THAT(Serializer::ReadCsvLine(R"(k,"a, b","",,say ""hi"",)"),
              ElementsAre("k", "a, b", "\"", "", "say \"hi\""));

  // The header "english" is taken as English, and the second English column is passed over. The
  // last header ends in a carriage return and is read as Unknown. In the rows, a quoted line break
  // and a written \n both become real line breaks.
  Provide("langs.csv",
          ",english,English,German,Russian\r\nk,\"a,\nb\",skipped,c\\nd,e\n\nshort,x\n");
  EXPECT_THAT(LocalizationController::Languages(), ElementsAre(English, German, Unknown));
  EXPECT_EQ(LocalizationController::GetLocalizedString("k", English), "a,\nb");
  EXPECT_EQ(LocalizationController::GetLocalizedString("k", German), "c\nd");
  // The row has no German field, so the lookup gives the English text. A key that is nowhere in
  // the table gives an empty one.
  EXPECT_EQ(LocalizationController::GetLocalizedString("short", German), "x");
  EXPECT_EQ(LocalizationController::GetLocalizedString("absent", German), "");
}

TEST_F(KitLocalization, WhatIsWrittenReadsBack) {
  // "b" exists in English only, and the comparison requires that reading does not turn the gap
  // into an empty Russian text.
  const Translations table{{English, {{"a", "one, \"two\"\nthree"}, {"b", "only here"}}},
                           {Russian, {{"a", "раз"}}}};
  Provide("langs.csv", Serializer::SerealizeToCsv(table));
  EXPECT_EQ(Serializer::LoadTranslations(), table);
}

TEST_F(KitLocalization, ABrokenTableFailsEachLookupUntilItIsMended) {
  // The first table has the same key twice, the second a row with more fields than the header.
  for (const char* broken : {",English\nk,a\nk,b\n", ",English\nk,a,b\n"}) {
    Provide("langs.csv", broken);
    EXPECT_THROW(LocalizationController::IsExist("k", English), TableError);
  }
  // An absent file is milder than a broken one: the lookup gives an empty text and one error is
  // logged.
  Provide("langs.csv", std::nullopt);
  EXPECT_EQ(LocalizationController::GetLocalizedString("k"), "");
  EXPECT_THAT(engine.log.Errors(), ElementsAre("Can't load langs.csv!"));
}

TEST_F(KitLocalization, TheShippedTableHasEveryKeyInEveryEnabledLanguage) {
  // Without this, an empty table would pass, as the loops below would check nothing.
  ASSERT_FALSE(LocalizationController::Keys().empty());
  for (const LanguageCode language : LanguageController::languagesEnabled()) {
    for (const std::string& key : LocalizationController::Keys()) {
      EXPECT_TRUE(LocalizationController::IsExist(key, language)) << key << " " << int(language);
    }
  }
}

TEST_F(KitLocalization, OnlyASetFallsBackThroughTheReplacements) {
  Provide("languagesEnabled.json", R"({"langs":[30,10]})");
  // The device's language is not enabled. Merely asking for the selected language gives English
  // and does not go through the replacements.
  device.facts.language = Belarusian;
  EXPECT_EQ(LanguageController::languageSelected(), English);

  std::vector<int> announced;
  // Reads the stored number inside the announcement, so the choice has to be stored before
  // listeners are told.
  LanguageController::onLanguageChanged.Add(
      [&] { announced.push_back(Stored::GetInt("LocalizationSelected")); });
  LanguageController::ChangeLanguage(Belarusian);
  LanguageController::ChangeLanguage(Thai);
  LanguageController::SetLanguageDefault(French);
  LanguageController::ChangeLanguage(Thai);
  // Belarusian is replaced by 30, while Thai at first ends at 10. Once the default is French,
  // which is not enabled, the last announcement is 30, the first of the list.
  EXPECT_THAT(announced, ElementsAre(30, 10, 30));
}

TEST_F(KitLocalization, AnEmptyListOfLanguagesEnablesTheDefault) {
  Provide("languagesEnabled.json", R"({"langs":[]})");
  // The number is read in spite of the blanks around it. It stands for German, which becomes the
  // only language that Thai can fall back to.
  Provide("languageSelected.txt", " 15\n");
  LanguageController::ChangeLanguage(Thai);
  EXPECT_EQ(LanguageController::languageSelected(), German);
}

TEST_F(KitLocalization, LocalizatorsFollowTheButtonAndTheDropDownWhileEnabled) {
  Provide("langs.csv", ",English,Russian\ntitle,Hello,Привет\n");
  LanguageController::SetLanguagesEnabled({Russian, English});
  Assets::Shared<TexData>("HvLocalization/flag").sprs = {{English, Sprite::White()},
                                                         {Russian, Sprite::Load("flags/russian")}};
  Object& title = Object::Create("Panel").AddChild("Title");
  const Label& label = title.Add<Label>();
  title.Add<TextUILocalizator>("title");
  // A second localizator on the same label: its key has no translation, so it logs the object's
  // path and leaves "Hello" in place.
  title.Add<TextUILocalizator>("absent");
  Image& flag = Object::Create("Flag").Add<Image>();
  flag.Owner().Add<ImageUILocalizator>("flag");
  EXPECT_EQ(label.Text(), "Hello");
  EXPECT_TRUE(
      engine.log.Has("###[Localizator]: No translation for key absent at path: Panel/Title"));

  Button& button = Object::Create("Button").Add<Button>();
  button.Owner().Add<LanguageChangerButton>();
  engine.Frames();
  // The enabled order is Russian, English. English is selected and last, so the button wraps round
  // to Russian.
  button.Click();
  EXPECT_EQ(label.Text(), "Привет") << "after the last language comes the first";
  EXPECT_EQ(flag.GetSprite(), Sprite::Load("flags/russian"));

  DropDown& list = Object::Create("List").Add<DropDown>();
  list.Owner().Add<LanguageChangerDropdown>();
  engine.Frames();
  EXPECT_THAT(list.Options(), ElementsAre("Русский", "English"));
  // A disabled localizator misses the change to English made through the list. The label keeps its
  // Russian text until enabling brings it up to date.
  title.SetActive(false);
  list.SetValue(1);
  EXPECT_EQ(label.Text(), "Привет");
  title.SetActive(true);
  EXPECT_EQ(label.Text(), "Hello");
}

}  // namespace
