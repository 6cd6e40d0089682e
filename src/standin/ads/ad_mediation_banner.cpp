// The banner: it loads and refreshes by itself, and is drawn only while the app wants it shown.

#include "standin/ads/ad_mediation.h"

namespace standin {

using namespace hx;
using platform::AdInfo;

namespace {

constexpr float kHeight = 50;
/// A light line between the banner and the app, since the app's page may have the ad's colour.
constexpr float kRimHeight = 2;

// Returns the button so that the caller can attach its own click events. The rim, pictures and
// texts let the pointer through to the strip, so a click on them counts as a click on the ad.
Button& DrawStrip(UiRect& strip, const Creative& creative, Align appSide) {
  strip.Add<Image>(creative.color);
  // The rim lies on the edge that faces the app: the lower one for a banner at the top.
  strip.AddChild("Rim").Dock(appSide, kRimHeight).Add<Image>(kWhite).SetRaycastTarget(false);
  UiRect& row = strip.AddChild("Row").Place(Align::Center, {0, 0}, {320, kHeight});
  AddPicture(row.AddChild("Picture").Place(Align::Left, {0, 0}, {40, 40}), creative.art);
  AddAdText(row.AddChild("Name").Place(Align::Left, {50, 8}, {200, 24}), creative.title,
            Font::Display, 18)
      .SetAlign(Align::Left);
  AddAdText(row.AddChild("Slogan").Place(Align::Left, {50, -11}, {200, 16}), SloganOf(creative),
            Font::Body, 11)
      .SetAlign(Align::Left);
  AddTestAdTag(row.AddChild("Tag").Place(Align::Right, {0, 0}, {64, 22}), 11);
  return strip.Add<Button>();
}

}  // namespace

void AdMediation::CreateBanner(Text adUnitId, platform::BannerPosition position) {
  Record("CreateBanner", {{"unit", adUnitId}});
  _banner.adUnitId = adUnitId;
  _banner.position = position;
  // The old loop must end first, or two of them would refresh the banner side by side.
  _banner.refresh.Stop();
  _banner.refresh = StartTask(this, RefreshBanner());
}

Routine AdMediation::RefreshBanner() {
  while (true) {
    // The first load does not wait for the banner to be shown. If a load fails, the unit keeps its
    // previous ad and the loop tries again after the next wait.
    co_await AnswerLoad(Format::Banner, _banner.adUnitId);
    co_await RealSeconds{options.bannerRefreshSeconds};
    // A hidden banner is not refreshed. With a wait of 30 seconds, one hidden at second 20 and
    // shown at second 50 is loaded again at second 50, not at 30.
    co_await Until{[this] { return _banner.isVisible; }};
  }
}

void AdMediation::SetBannerWidth(Text adUnitId, float width) {
  Record("SetBannerWidth", {{"unit", adUnitId}, {"width", width}});
}

void AdMediation::SetBannerBackground(Text adUnitId, Color color) {
  Record("SetBannerBackground", {{"unit", adUnitId}, {"color", color.ToHex()}});
}

void AdMediation::SetBannerPlacement(Text adUnitId, Text placement) {
  Record("SetBannerPlacement", {{"unit", adUnitId}, {"placement", placement}});
  _banner.placement = placement;
}

void AdMediation::ShowBanner(Text adUnitId) {
  Record("ShowBanner", {{"unit", adUnitId}});
  // The exchange marks the banner visible and tells whether it already was, so a repeated call
  // does not redraw it.
  if (adUnitId != _banner.adUnitId || std::exchange(_banner.isVisible, true)) return;
  // If the banner is hidden before this runs, DrawBanner finds it invisible and draws nothing.
  Later([this] { DrawBanner(); });
}

void AdMediation::HideBanner(Text adUnitId) {
  Record("HideBanner", {{"unit", adUnitId}});
  if (adUnitId != _banner.adUnitId) return;
  // The loaded ad stays in its unit, so the next ShowBanner can draw it at once.
  _banner.isVisible = false;
  DestroyNow(_banner.overlay);
}

// The same for any width, and equal to the height of the strip that DrawBanner docks.
float AdMediation::AdaptiveBannerHeight(float) const { return kHeight; }

void AdMediation::DrawBanner() {
  // The old overlay goes before any check, so a redraw never leaves two banners on the screen.
  DestroyNow(_banner.overlay);
  Unit& unit = _units[_banner.adUnitId];
  if (!_banner.isVisible || !unit.ad) return;

  // The placement is fixed here for the clicks and the revenue of this drawing; a later
  // SetBannerPlacement counts from the next one.
  const AdInfo ad = WithPlacement(unit.ad, _banner.placement);
  UiRect& overlay = CreateDensityOverlay("BannerAd");
  _banner.overlay = overlay.Owner();
  const bool isAtTop = _banner.position == platform::BannerPosition::TopCenter;
  UiRect& strip = overlay.AddChild("AdBanner").Dock(isAtTop ? Align::Top : Align::Bottom, kHeight);
  // The ad's own page is not drawn: it opens over the app and closes again at once.
  DrawStrip(strip, *unit.creative, isAtTop ? Align::Bottom : Align::Top)
      .onClick.Add(this, [this, ad] {
        Events(Format::Banner).clicked.Raise(ad->adUnitId, ad);
        Events(Format::Banner).expanded.Raise(ad->adUnitId, ad);
        Events(Format::Banner).collapsed.Raise(ad->adUnitId, ad);
      });

  // Revenue and the shown count belong to a fill, not to a drawing: hiding and showing the same ad
  // draws it twice but pays once.
  if (std::exchange(_banner.isPaidFor, true)) return;
  ++unit.shows;
  Events(Format::Banner).revenuePaid.Raise(ad->adUnitId, ad);
}

}  // namespace standin
