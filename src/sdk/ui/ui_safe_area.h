#pragma once

#include <optional>

#include "base/event.h"
#include "base/math.h"
#include "engine/scene/component.h"

namespace hx {
class UiRect;
}

namespace BriskoSDK {

class IBannerSpace;

/// Fits a rectangle that fills its canvas to the device's safe area, above the banner's place and,
/// if asked to, below the top bar.
class UISafeArea final : public hx::Component {
 public:
  /// In screen pixels.
  float _topUIHeight = 0;
  /// Content must clear this for the top bar to count.
  bool _ignoreTopUI = true;

  /// Raised after every fitting.
  hx::Event<> OnSafeAreaChanged;

  /// Fits when forced, or when anything differs from the last fitting.
  void Refresh(bool isForce);
  /// In screen pixels.
  void SetSafeArea(const hx::Rect& safeArea);
  void OnBannerHeightChanged(float height);
  void SetTopUIHeight(float height);
  void SetIgnoreTopUI(bool ignore);

  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  struct Inputs {
    hx::Rect safeArea;
    hx::Vec2 screenSize;
    float bannerHeight;
    float topUIHeight;
    bool ignoreTopUI;
    bool operator==(const Inputs&) const = default;
  };

  Inputs InputsFor(const hx::Rect& safeArea) const;
  hx::Routine FollowServices();
  void TakeBannerHeight();

  hx::Ref<hx::UiRect> _rectTransform;
  hx::Ref<IBannerSpace> _adService;
  float _bannerHeight = 0;
  std::optional<Inputs> _applied;
};

}  // namespace BriskoSDK
