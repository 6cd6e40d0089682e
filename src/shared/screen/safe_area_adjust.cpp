/*
 * Turns the screen's safe area, the top bar and the banner into the anchors and offsets of one
 * rectangle. Starting and later resizes lead to `ApplySafeArea`, which waits for a real screen
 * size, takes the margins from `GetOffsets` and sets a flag that makes further unforced calls do
 * nothing. The margins are gathered in screen pixels and converted to canvas units at the end.
 */
#include "shared/screen/safe_area_adjust.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/screen_fit.h"
#include "platform/device.h"
#include "platform/services.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/ui/screen_reservations.h"
#include "shared/routines.h"
#include "shared/screen/scaled_canvas.h"
#include "studio/util/wiring.h"

using namespace hx;
using BriskoSDK::BriskoMeta;

namespace {

/// A screen below this has not got its real size yet.
constexpr int kSmallestScreen = 100;
constexpr float kTopBarClearance = 1.1f;

}  // namespace

void SafeAreaAdjust::OnStart() {
  if (!isDoNotAdjustSelf) {
    if (!FindCanvas()) return;
    ApplySafeArea();
    ScreenFit::Resized(Refit::Areas).Add(this, &SafeAreaAdjust::OnScreenResized);
  }
  // Unforced, so those already applied keep their layout.
  if (isTriggerOthers) TriggerOthers(false);
}

void SafeAreaAdjust::OnDestroy() {
  ScreenFit::Resized(Refit::Areas).Remove(this, &SafeAreaAdjust::OnScreenResized);
}

bool SafeAreaAdjust::FindCanvas() {
  if (!parentRectTransform) parentRectTransform = ScaledCanvasOf(Owner());
  return TarsenSDK::Utils::IsWired(*this, parentRectTransform, "a canvas");
}

void SafeAreaAdjust::ApplySafeArea(bool isForced) {
  if (isForced) isSafeAreaApplied = false;
  if (isSafeAreaApplied) return;
  if (std::min(Screen::Current().width, Screen::Current().height) < kSmallestScreen) {
    // Tries again on the next frame. The retry can be unforced, because a forced call has already
    // cleared the flag above.
    return Routines::ActionDelayed({this, [this] { ApplySafeArea(); }});
  }
  const Ref<UiRect> rect = Owner().Get<UiRect>();
  if (!rect || !FindCanvas()) return;

  const SafeOffsets offsets = GetOffsets();
  // With the anchors at opposite corners, the offsets are distances from the parent's edges, and
  // the rectangle stretches along with it.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsets({offsets.left, offsets.bottom}, {offsets.right, offsets.top});
  isSafeAreaApplied = true;
}

void SafeAreaAdjust::TriggerOthers(bool isForced) {
  for (const Ref<SafeAreaAdjust>& other : FindAll<SafeAreaAdjust>(Search::IncludeInactive)) {
    other->ApplySafeArea(isForced);
  }
}

SafeAreaAdjust::SafeOffsets SafeAreaAdjust::GetOffsets() const {
  const Screen& screen = Screen::Current();
  const Rect safe = screen.SafeArea();
  // Canvas units per pixel on each axis: a canvas 1080 wide on a screen of 540 pixels gives 2.
  const Vec2 toCanvas = parentRectTransform->Size() / screen.Size();
  const Vec2 upperInsets = screen.Size() - safe.Max();

  const float cutOut = upperInsets.y < 0.01f ? GetOffsetEstimated() : upperInsets.y;
  const float topBar = std::max(GetTopPanelOffset(), 0.0f) * kTopBarClearance;
  // A cut-out of 100 pixels, a bar of 50 and 2 units per pixel give a top of -(100 + 55) * 2 =
  // -310 on a model whose cut-out is not enlarged. The bottom takes the larger of inset and
  // banner, not their sum, as the banner's room already covers the inset.
  return {.top = -(GetFixedTopOffset(cutOut) + topBar) * toCanvas.y,
          .bottom = std::max(safe.y, GetBannerOffset()) * toCanvas.y,
          .left = safe.x * toCanvas.x,
          .right = -upperInsets.x * toCanvas.x};
}

float SafeAreaAdjust::GetOffsetEstimated() {
  const Vec2 size = Screen::Current().Size();
  const auto [shorter, longer] = std::minmax(size.x, size.y);
  // A screen of 1080 by 2400 has a ratio of 2.22 and gets 96 pixels; 1080 by 1920 stays just under
  // the limit and gets 0.
  return longer / shorter > ASPECT_ANDROID_EST ? longer * EST_SCREEN_PART_SAFE : 0;
}

float SafeAreaAdjust::GetFixedTopOffset(float top) {
  constexpr int kFirstModelWithDeepCutOut = 15;
  const auto* device = platform::Find<platform::Device>();
  if (!device) return top;
  // "iPhone15,2" becomes "15,2" and then "15", which turns a top of 100 into 125. Where no number
  // can be read, 0 leaves the top as it is.
  const std::string generation =
      Split(ReplaceAll(device->Facts().model, "iPhone", ""), ',').front();
  return ParseInt(generation).value_or(0) >= kFirstModelWithDeepCutOut ? top * 1.25f : top;
}

float SafeAreaAdjust::GetTopPanelOffset() {
  const auto topBar = BriskoMeta::GetServiceStatic<BriskoSDK::ITopBarSpace>();
  return topBar ? topBar->TopBarHeight().value_or(0) : 0;
}

float SafeAreaAdjust::GetBannerOffsetByService() {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  const auto banner = root ? root->GetService<BriskoSDK::IBannerSpace>(false) : nullptr;
  return banner ? banner->GetBannerHeight() : 0;
}
