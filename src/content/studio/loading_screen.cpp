#include "content/studio/loading_screen.h"

#include "content/style/style.h"
#include "shared/language_changer_button.h"
#include "shared/screen/safe_zone_mover.h"
#include "studio/app/fake_loading_bar.h"
#include "studio/localization/localizators.h"

using namespace hx;
using namespace content::style;
using platform::LanguageCode;
using TarsenSDK::Localization::TextUILocalizator;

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

void AddBackdrop(UiRect& canvas) {
  Box(canvas, "Backdrop").Add<Image>(kViolet.face);
  Box(canvas, "Dusk").Add<Image>(Sprite::Load("shapes/fade"), kInk.WithAlpha(0.75f));
}

void AddLogo(UiRect& canvas) {
  Showpiece(canvas, "Logo", At(Align::Center, {0, 300}, {560, 560}), "logo/emblem",
            kWhite.WithAlpha(0.5f));
  Banner(canvas, "Title", At(Align::Center, {0, -130}, {960, 190}), "HELIX TOWER", kHugeText);
  Heading(canvas, "Motto", At(Align::Center, {0, -260}, {900, 70}), "", kBodyText, kSun.face)
      .Owner()
      .Add<TextUILocalizator>("motto");
}

void AddProgress(UiRect& canvas) {
  Image& bar =
      ProgressBar(canvas, "Progress", At(Align::Center, {0, -520}, {680, 44}), kSun.face, kSmoke);
  bar.SetFillAmount(0);
  bar.Owner().Add<TarsenSDK::Preloader::FakeLoadingBar>().onProgressUpdate.Bind(
      {&bar, [&bar](float progress) { bar.SetFillAmount(progress); }});
  Heading(canvas, "Status", At(Align::Center, {0, -600}, {680, 70}), "", kBodyText, kWhite)
      .Owner()
      .Add<TextUILocalizator>("loading");
}

void AddLanguageButton(UiRect& canvas) {
  UiRect& corner = Box(canvas, "Language", At(Align::TopRight, {-kMargin, -kMargin}, {200, 160}));
  corner.Add<SafeZoneMover>();
  UiRect& flag = Icon(corner, "LanguageButton", At(Align::Top, {0, 0}, {104, 104}), "").Rectangle();
  Tappable(flag);
  LanguageChangerButton& changer = flag.Add<LanguageChangerButton>();
  changer._lang = EnabledLanguages();
  changer._displayName =
      Heading(corner, "Name", Strip(Align::Bottom, 0, 48), "", kSmallText, kWhite);
}

}  // namespace

void BuildLoadingScreen() {
  UiRect& canvas = UiRect::Of(Object::Create("LoadingScreen"));
  canvas.Add<Canvas>().SetReferenceSizeToFit(kCanvasSize);
  AddBackdrop(canvas);
  AddLogo(canvas);
  AddProgress(canvas);
  AddLanguageButton(canvas);
}

}  // namespace content
