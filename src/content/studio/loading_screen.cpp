/*
 * Builds a canvas that outlives scene changes and takes it down again by name.
 * `BuildLoadingScreen` adds the backdrop first and the other parts over it, and the bar's
 * component then moves the fill through a callback. No reference to the canvas is kept: `kName` is
 * the one link between building and dismissing.
 */
#include "content/studio/loading_screen.h"

#include "content/studio/language_button.h"
#include "content/style/style.h"
#include "engine/scene/find.h"
#include "engine/ui/backdrop.h"
#include "shared/screen/safe_zone_mover.h"
#include "studio/app/fake_loading_bar.h"
#include "studio/localization/localizators.h"

using namespace hx;
using namespace content::style;
using TarsenSDK::Localization::TextUILocalizator;

namespace content {
namespace {

constexpr const char* kName = "LoadingScreen";

void AddBackdrop(UiRect& canvas) {
  // A screen of its own: the sheets that the phone puts over it cover it as a popup would.
  Box(canvas, "Backdrop").Add<Image>(kViolet.face).Owner().Add<Backdrop>();
  Box(canvas, "Dusk").Add<Image>(Sprite::Load("shapes/fade"), kInk.WithAlpha(0.75f));
}

void AddLogo(UiRect& canvas) {
  Showpiece(canvas, "Logo", At(Align::Center, {0, 300}, {560, 560}), "logo/emblem",
            kWhite.WithAlpha(0.5f));
  Banner(canvas, "Title", At(Align::Center, {0, -130}, {960, 190}), "HELIX TOWER", kHugeText)
      .SetTitle();
  Heading(canvas, "Motto", At(Align::Center, {0, -260}, {900, 70}), "", kBodyText, kSun.face)
      .Owner()
      .Add<TextUILocalizator>("motto");
}

void AddProgress(UiRect& canvas) {
  Image& bar =
      ProgressBar(canvas, "Progress", At(Align::Center, {0, -520}, {680, 44}), kSun.face, kSmoke);
  bar.SetFillAmount(0);
  // `ProgressBar` returns the fill, not the groove, so the component sits on the same object as
  // the image that its callback captures by reference.
  bar.Owner().Add<TarsenSDK::Preloader::FakeLoadingBar>().onProgressUpdate.Bind(
      {&bar, [&bar](float progress) { bar.SetFillAmount(progress); }});
  Heading(canvas, "Status", At(Align::Center, {0, -600}, {680, 70}), "", kBodyText, kWhite)
      .Owner()
      .Add<TextUILocalizator>("loading");
}

void AddLanguageCorner(UiRect& canvas) {
  // The offset is negative to point inwards from the corner: the middle of the box lies 48 + 100
  // to the left of it and 48 + 70 below.
  UiRect& corner =
      Box(canvas, "Language", At(Align::TopRight, {-kMargin, -kMargin}, kLanguageButtonSize));
  corner.Add<SafeZoneMover>();
  AddLanguageButton(corner, kWhite);
}

}  // namespace

void BuildLoadingScreen() {
  UiRect& canvas = UiRect::Of(Object::Create(kName).KeepAcrossScenes());
  canvas.Add<Canvas>().SetReferenceSizeToFit(kCanvasSize);
  AddBackdrop(canvas);
  AddLogo(canvas);
  AddProgress(canvas);
  AddLanguageCorner(canvas);
}

// At once, so that the frame that shows the start screen draws nothing of this.
void DismissLoadingScreen() { DestroyNow(FindByName(kName)); }

}  // namespace content
