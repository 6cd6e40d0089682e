/*
 * Turns the safe area, the banner height and the top bar height into anchors of the owner's
 * rectangle. Screen changes, the two services and the setters update the inputs and then call
 * Refresh, which leads to SetSafeArea. That keeps the inputs it used in _applied, so an unforced
 * Refresh can skip a fitting that would change nothing.
 */
#include "sdk/ui/ui_safe_area.h"

#include "engine/render/screen.h"
#include "engine/ui/screen_fit.h"
#include "engine/ui/ui_rect.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/ui/screen_reservations.h"

using namespace hx;

namespace BriskoSDK {

void UISafeArea::OnStart() {
  _rectTransform = Owner().Get<UiRect>();
  if (!_rectTransform) return;
  _rectTransform->onResized.Add(this, [this] {
    // An inactive object can skip this, because OnEnable forces a fitting.
    if (Owner().IsActive()) Refresh(false);
  });
  // Hidden too, so that what is placed by this area reads the new one when the screen changes size.
  ScreenFit::Resized(Refit::Areas).Add(this, [this] {
    TakeBannerHeight();
    Refresh(false);
  });
  Refresh(true);
  // A task, so that a panel which is closed while the kit starts does not miss the banner.
  StartTask(this, FollowServices());
}

void UISafeArea::OnEnable() {
  TakeBannerHeight();
  // Before OnStart has found the rectangle, SetSafeArea returns at once and leaves _applied empty.
  Refresh(true);
}

void UISafeArea::OnDestroy() {
  if (_adService) {
    _adService->OnBannerHeightChanged.Remove(this, &UISafeArea::OnBannerHeightChanged);
  }
}

Routine UISafeArea::FollowServices() {
  co_await Until(BriskoMeta::IsServicesInitialized);
  _adService = BriskoMeta::Existing()->GetService<IBannerSpace>(false);
  if (_adService) {
    _adService->OnBannerHeightChanged.Add(this, &UISafeArea::OnBannerHeightChanged);
    TakeBannerHeight();
    Refresh(true);
  }

  // Without this service the routine ends here and _ignoreTopUI keeps its value.
  if (!BriskoMeta::Existing()->GetService<ITopBarSpace>(false)) co_return;
  co_await Until([] { return static_cast<bool>(BriskoMeta::GetServiceStatic<ITopBarSpace>()); });
  if (const auto height = BriskoMeta::GetServiceStatic<ITopBarSpace>()->TopBarHeight()) {
    // This stores the height but leaves _ignoreTopUI alone, so the bar takes up room only where
    // that flag is off.
    SetTopUIHeight(*height);
  } else {
    SetIgnoreTopUI(true);
  }
}

void UISafeArea::TakeBannerHeight() {
  // While the service is not available, the last known height stays in use.
  if (_adService && BriskoMeta::GetServiceStatic<IBannerSpace>()) {
    _bannerHeight = _adService->GetBannerHeight();
  }
}

UISafeArea::Inputs UISafeArea::InputsFor(const Rect& safeArea) const {
  return {safeArea, Screen::Current().Size(), _bannerHeight, _topUIHeight, _ignoreTopUI};
}

void UISafeArea::Refresh(bool isForce) {
  const Rect safeArea = Screen::Current().SafeArea();
  // An empty _applied differs from any inputs, so the first call fits even when not forced.
  if (isForce || _applied != InputsFor(safeArea)) SetSafeArea(safeArea);
}

void UISafeArea::SetSafeArea(const Rect& safeArea) {
  if (!_rectTransform) return;
  // Recorded before the anchors change: if that raises onResized, the handler's Refresh finds
  // equal inputs and does not fit again.
  _applied = InputsFor(safeArea);
  // Anchors are fractions of the screen, with y growing upwards. On a screen 2000 high with a safe
  // area from 100 to 1900, a banner of 200 and a counted top bar of 150, they run from 300 / 2000
  // = 0.15 to 1750 / 2000 = 0.875.
  const Vec2 min = safeArea.Min() + Vec2(0, _bannerHeight);
  const Vec2 max = safeArea.Max() - Vec2(0, _ignoreTopUI ? 0 : _topUIHeight);
  _rectTransform->SetAnchors(min / _applied->screenSize, max / _applied->screenSize);
  OnSafeAreaChanged.Raise();
}

void UISafeArea::OnBannerHeightChanged(float height) {
  _bannerHeight = height;
  Refresh(true);
}

void UISafeArea::SetTopUIHeight(float height) {
  _topUIHeight = height;
  Refresh(true);
}

void UISafeArea::SetIgnoreTopUI(bool ignore) {
  _ignoreTopUI = ignore;
  Refresh(true);
}

}  // namespace BriskoSDK
