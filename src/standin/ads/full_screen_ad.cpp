/*
 * Builds a full-screen ad page, pauses the app behind it and keeps it open until one of two
 * buttons closes it. The pitch gets an endless animation, while the controls are handed as a
 * bundle of references to a second routine that fills the bar and, at the end, swaps the skip
 * button for the close button. Both routines run on the page and measure real time. Both buttons
 * share one closing action, which undoes the pause.
 */
#include "standin/ads/full_screen_ad.h"

#include "engine/scene/engine.h"
#include "standin/overlay/phone_text.h"
#include "standin/overlay/toast.h"

namespace standin {

using namespace hx;

namespace {

constexpr Color kShade = kBlack.WithAlpha(0.3f);

/// The parts that change while the ad runs.
struct Playback {
  Ref<Image> progress;
  Ref<Label> status;
  Ref<Object> skip;
  Ref<Object> close;
};

// Parameters are taken by value because a coroutine outlives the call that starts it. The loop has
// no end of its own.
Routine Animate(Ref<Object> rays, Ref<Object> picture) {
  for (const double start = Time::Real();; co_await NextFrame{}) {
    const auto seconds = static_cast<float>(Time::Real() - start);
    rays->SetLocalEuler({0, 0, -20 * seconds});
    // Swings between -6 and 6, one full swing taking about 2.1 seconds (2π / 3).
    picture->SetLocalEuler({0, 0, 6 * std::sin(3 * seconds)});
  }
}

Routine Play(Playback parts, double seconds, Action onReward) {
  // With 5 seconds to run, 2 elapsed seconds fill 0.4 of the bar. At 0 seconds the body never
  // runs, so nothing is divided by zero.
  for (const double start = Time::Real(); Time::Real() - start < seconds; co_await NextFrame{}) {
    parts.progress->SetFillAmount(static_cast<float>((Time::Real() - start) / seconds));
  }
  // The loop ends on the first frame past the limit, so the last fill it set may fall short of 1.
  parts.progress->SetFillAmount(1);
  parts.skip->SetActive(false);
  parts.close->SetActive(true);
  if (onReward) parts.status->SetText(PhoneText("ad.rewardEarned"));
  onReward();
}

void AddPitch(UiRect& page, const FullScreenAd& ad) {
  UiRect& rays = page.AddChild("Rays").Place(Align::Center, {0, 250}, {1050, 1050});
  AddPicture(rays, "shapes/rays").SetColor(kWhite.WithAlpha(0.25f));
  UiRect& picture = page.AddChild("Picture").Place(Align::Center, {0, 250}, {500, 500});
  AddPicture(picture, ad.creative.art);
  page.StartRoutine(Animate(rays.Owner(), picture.Owner()));

  AddAdText(page.AddChild("Title").Place(Align::Center, {0, -230}, {960, 170}), ad.creative.title,
            Font::Display, 124)
      .SetTitle();
  AddAdText(page.AddChild("Slogan").Place(Align::Center, {0, -360}, {960, 80}),
            SloganOf(ad.creative), Font::Body, 48);
  UiRect& click = page.AddChild("AdClick").Place(Align::Center, {0, -540}, {560, 140});
  AddPillButton(click, PhoneText("ad.learnMore"), kWhite, ad.creative.color)
      .onClick.Add([onClick = ad.onClick] {
        // The callback is copied into the handler, since `ad` is a reference that may be gone by
        // the time of a tap.
        ShowToast(PhoneText("ad.notReal"));
        onClick();
      });
}

Playback AddControls(UiRect& page, const FullScreenAd& ad, const Action& close) {
  Playback parts;
  AddTestAdTag(page.AddChild("Tag").Place(Align::TopLeft, {48, -118}, {250, 84}), 42);

  UiRect& track = page.AddChild("Track").Dock(Align::Bottom, 20);
  track.Add<Image>(kShade);
  parts.progress = track.AddChild("Progress").Add<Image>(kWhite).SetFill(Fill::FromLeft, 0);
  parts.status = AddAdText(page.AddChild("Status").Place(Align::Bottom, {0, 70}, {960, 70}),
                           ad.kind, Font::BodyBold, 42);

  UiRect& skip = page.AddChild("AdSkip").Place(Align::TopRight, {-48, -105}, {480, 110});
  AddPillButton(skip, PhoneText("ad.skip"), kShade, kWhite).onClick.Add(close);
  // Active from the start for a rewarded ad alone. Skipping runs the same action as closing, and
  // that action does not call `onReward`.
  parts.skip = skip.Owner().SetActive(static_cast<bool>(ad.onReward));

  UiRect& cross = page.AddChild("AdClose").Place(Align::TopRight, {-48, -95}, {130, 130});
  Button& button = cross.Add<Button>();
  button.targetGraphic = AddRoundedBox(cross, kWhite, 65);
  button.onClick.Add(close);
  AddPicture(cross.AddChild("Cross").Stretch(Padding::All(32)), "glyphs/close").SetColor(kInk);
  // Hidden until Play has run its full time.
  parts.close = cross.Owner().SetActive(false);
  return parts;
}

}  // namespace

void ShowFullScreenAd(const FullScreenAd& ad) {
  Engine::Current().Pause();
  UiRect& page = CreateOverlay("FullScreenAd", OverlayLayer::Ads);
  // `onClosed` comes last: if it shows another ad, that ad's pause follows this resume and is not
  // undone by it.
  const Action close = [root = Ref(page.Owner()), onClosed = ad.onClosed] {
    DestroyNow(root);
    Engine::Current().Resume();
    onClosed();
  };
  CoverApp(page, ad.creative.color);
  AddPitch(page, ad);
  page.StartRoutine(Play(AddControls(page, ad, close), ad.seconds, ad.onReward));
}

}  // namespace standin
