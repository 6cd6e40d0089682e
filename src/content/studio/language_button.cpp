/*
 * Builds the flag button that changes the language, alone or as a row of the settings box.
 * `AddLanguageSetting` lays out the row and hands `AddLanguageButton` a box at its right end. That
 * one makes the flag tappable and gives the component on it the shared language list and the label
 * for the name.
 */
#include "content/studio/language_button.h"

#include "content/style/style.h"
#include "shared/language_changer_button.h"
#include "studio/localization/localizators.h"

using namespace hx;
using namespace content::style;
using platform::LanguageCode;

namespace content {
namespace {

LanguageAsset& EnabledLanguages() {
  return Assets::Shared<LanguageAsset>("EnabledLanguages", [](LanguageAsset& asset) {
    asset.Languages = {{LanguageCode::English, "English", Sprite::Load("flags/english")},
                       {LanguageCode::German, "Deutsch", Sprite::Load("flags/german")},
                       {LanguageCode::Italian, "Italiano", Sprite::Load("flags/italian")},
                       {LanguageCode::Spanish, "Español", Sprite::Load("flags/spanish")},
                       {LanguageCode::Portuguese, "Português", Sprite::Load("flags/portuguese")},
                       {LanguageCode::Japanese, "日本語", Sprite::Load("flags/japanese")},
                       {LanguageCode::ChineseSimplified, "中文", Sprite::Load("flags/chinese")},
                       {LanguageCode::French, "Français", Sprite::Load("flags/french")},
                       {LanguageCode::Russian, "Русский", Sprite::Load("flags/russian")}};
  });
}

}  // namespace

void AddLanguageButton(UiRect& box, Color nameColor) {
  Image& flag = Icon(box, "LanguageButton", At(Align::Top, {0, 0}, {100, 100}), "");
  Tappable(flag.Rectangle());
  // Negative padding grows the area that takes taps beyond the 100 by 100 flag: 50 on either side
  // and 40 below make it 200 by 140, all of a `kLanguageButtonSize` box, name included.
  flag.raycastPadding = {.left = -50, .right = -50, .bottom = -40};
  LanguageChangerButton& changer = flag.Owner().Add<LanguageChangerButton>();
  changer._lang = EnabledLanguages();
  changer._displayName =
      Heading(box, "Name", Strip(Align::Bottom, 8, 42), "", kSmallText, nameColor);
}

void AddLanguageSetting(UiRect& settingsCard) {
  UiRect& row = Plate(settingsCard, "LanguageSetting", Sized({kPopupInnerWidth, 140}));
  Icon(row, "Icon", At(Align::Left, {32, 0}, {76, 76}), "glyphs/globe", kViolet.face);
  // The margins keep the caption clear of its neighbours: the globe ends at 32 + 76 = 108, so 136
  // leaves 28; the button begins 204 from the right edge, so 210 leaves 6.
  Heading(row, "Label", Inset({.left = 136, .right = 210}), "", 50)
      .SetAlign(Align::Left)
      .Owner()
      .Add<TarsenSDK::Localization::TextUILocalizator>("loadingScreen");
  AddLanguageButton(Box(row, "Language", At(Align::Right, {-4, 0}, kLanguageButtonSize)), kSoftInk);
}

}  // namespace content
