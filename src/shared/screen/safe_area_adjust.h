#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui_rect.h"

/// Stretches its rectangle over the canvas, less the cut-outs, the rewards kit's top bar and the
/// room for the ad banner. That room is kept whether or not a banner shows. It applies once, and
/// again whenever the screen changes size, which changes every one of those in canvas units.
class SafeAreaAdjust : public hx::Component {
 public:
  /// A screen longer than this that reports no cut-out is taken to have one all the same.
  static constexpr float ASPECT_ANDROID_EST = 1.778f;
  static constexpr float EST_SCREEN_PART_SAFE = 0.04f;

  /// In canvas units. `top` and `right` count from the upper right corner, and so are negative.
  struct SafeOffsets {
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
  };

  /// Does its work once, unless forced.
  void ApplySafeArea(bool isForced = false);
  /// Applies every one in the scene, inactive ones included.
  static void TriggerOthers(bool isForced);

  SafeOffsets GetOffsets() const;
  // In screen pixels.
  static float GetOffsetEstimated();
  static float GetFixedTopOffset(float top);
  static float GetTopPanelOffset();
  static float GetBannerOffset() { return GetBannerOffsetByService(); }
  static float GetBannerOffsetByService();

  static bool IsIphoneXorNewer() { return false; }
  static std::vector<std::string> GetNewIphoneDevicesList() { return {}; }

  void OnStart() override;
  void OnDestroy() override;

  bool isTriggerOthers = false;
  bool isDoNotAdjustSelf = false;
  /// When not set, that of the nearest scaled canvas.
  hx::Ref<hx::UiRect> parentRectTransform;
  bool isSafeAreaApplied = false;

 private:
  bool FindCanvas();
  void OnScreenResized() { ApplySafeArea(/*isForced=*/true); }
};
