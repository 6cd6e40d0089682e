#include "ads/banner/banner_overlay.h"

#include "ads/ad_sdks.h"
#include "ads/banner/banner.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace BriskoSDK::Ads {

using namespace hx;

void BannerOverlay::OnCreate() {
  constexpr int kSortOrder = 30125;
  _canvas = Owner().SetName("[_] BannerOverlay").KeepAcrossScenes().AddChild("BannerOverlayCanvas");
  _canvas->Add<Canvas>().SetSortOrder(kSortOrder);
  const float height =
      Mediation().AdaptiveBannerHeight(Banner::kWidth) * Screen::Current().Density();
  UiRect::Of(*_canvas)
      .AddChild("ImageBannerOverlay")
      .Dock(Align::Bottom, height)
      .Add<Image>(kBlack.WithAlpha(0.7f));
}

}  // namespace BriskoSDK::Ads
