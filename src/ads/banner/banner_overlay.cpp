/*
 * Builds a canvas with a dark, partly transparent strip and keeps it as high as the banner.
 * OnCreate makes both objects, so SetState may be called only after it. FitStrip runs once at
 * creation and again whenever the screen areas are refitted, until OnDestroy unsubscribes.
 */
#include "ads/banner/banner_overlay.h"

#include "ads/ad_sdks.h"
#include "ads/banner/banner.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_fit.h"

namespace BriskoSDK::Ads {

using namespace hx;

void BannerOverlay::OnCreate() {
  constexpr int kSortOrder = 30125;
  _canvas = Owner().SetName("[_] BannerOverlay").KeepAcrossScenes().AddChild("BannerOverlayCanvas");
  _canvas->Add<Canvas>().SetSortOrder(kSortOrder);
  _strip = &UiRect::Of(*_canvas).AddChild("ImageBannerOverlay");
  _strip->Add<Image>(kBlack.WithAlpha(0.7f));
  FitStrip();
  ScreenFit::Resized(Refit::Areas).Add(this, &BannerOverlay::FitStrip);
}

void BannerOverlay::OnDestroy() {
  ScreenFit::Resized(Refit::Areas).Remove(this, &BannerOverlay::FitStrip);
}

void BannerOverlay::FitStrip() {
  if (!_strip) return;
  // The banner height is multiplied by the density to get pixels: 50 at density 3 gives a strip of
  // 150.
  _strip->Dock(Align::Bottom,
               Mediation().AdaptiveBannerHeight(Banner::kWidth) * Screen::Current().Density());
}

}  // namespace BriskoSDK::Ads
