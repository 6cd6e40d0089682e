#pragma once

#include "base/event.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "studio/zolmeta/loadable_scene_object.h"

namespace BriskoSDK {
class AdService;
}

namespace TarsenSDK::Zolmeta {

/// Offers the booster for a rewarded video. Closing it, or a video that pays nothing, is a
/// rejection; a paid video grants the booster and shows the confirmation.
class CoinBoosterPopup final : public LoadableSceneObject<CoinBoosterPopup> {
 public:
  static constexpr const char* kTypeName = "CoinBoosterPopup";
  static constexpr const char* kPlacement = "zolmetaBooster";
  static constexpr const char* DESC = "Boost your earnings\r\nfor {0}";

  hx::Ref<hx::Animator> _animator;
  hx::Ref<hx::Object> _window;
  hx::Ref<hx::Label> _descriptionText;
  hx::Ref<hx::CanvasGroup> _closeButton;
  hx::Ref<hx::Button> _closeButtonComp;

  /// While the video that it asked for is pending.
  bool IsShowingAds = false;
  static inline bool IsActive = false;
  static inline bool IsBeenSeen = false;
  static inline hx::Event<> OnOpen;
  static inline hx::Event<> OnBoosterAccepted;
  static inline hx::Event<> OnBoosterRejected;

  hx::Ref<hx::Button> CloseButton() const { return _closeButtonComp; }
  /// Nothing unless the booster's configuration is on.
  void Show();
  /// "for 5 minutes", "for 45 seconds".
  void SetText();
  /// The accept control.
  void Confirm();
  void Hide();
  /// The close control.
  void OnRejected();
  void ShowRewardedAds();
  static void GrantReward();
  bool IsActiveOnScene() const { return _window && _window->IsActive(); }

  /// The duration's part of the description.
  static std::string DescribeDuration(int seconds);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  hx::Ref<BriskoSDK::AdService> adService;
};

}  // namespace TarsenSDK::Zolmeta
