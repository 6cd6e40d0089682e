#pragma once

#include <vector>

#include "base/callback.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "studio/channels/variable.h"
#include "studio/zolmeta/loadable_scene_object.h"

namespace BriskoSDK {
class AdService;
}

namespace TarsenSDK::Zolmeta {

/// The on-screen button that offers the booster and counts a running one down, blinking in its
/// last seconds. It does nothing until the kit's root exists.
class CoinBoosterButton final : public LoadableSceneObject<CoinBoosterButton> {
 public:
  static constexpr const char* kTypeName = "CoinBoosterButton";
  static constexpr const char* DEFAULT_TIMER_TEXT = "Boost coins";

  hx::Ref<hx::Animator> _animator;
  hx::Ref<hx::UiRect> _mainView;
  hx::Ref<hx::Button> _button;
  hx::Ref<hx::Label> _timerText;
  /// On while a booster runs.
  hx::Ref<hx::Object> _arrow;
  /// Optional; while true the button stays hidden.
  hx::Ref<BoolVariable> muteBkBooster;
  bool _openByDefault = true;
  bool _dragable = true;

  bool CanBeOpened() const;
  bool WantsToOpen() const;
  void Show();
  void Hide();
  void OnClick();
  void RegisterOpenCondition(const hx::Predicate& condition);
  void DeRegisterOpenCondition(const hx::Predicate& condition);
  void SubscribeOnClick(const hx::Action& action);
  void UnsubscribeOnClick(const hx::Action& action);
  void PlaceAt(const hx::UiRect& rectangle, bool overrideHierarchy);
  void SelfDestoy(float delay);
  bool IsVisible() const { return visible; }
  bool IsBlinking() const { return blinks; }

  /// "1:15" for 75.4 seconds.
  static std::string FormatTimeLeft(float seconds);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void Bind();
  void Unbind();
  void ShowTimer();

  std::vector<hx::Predicate> _openConditions;
  std::vector<hx::Action> _onClick;
  bool visible = false;
  bool blinks = false;
  bool _bound = false;
  hx::Ref<BriskoSDK::AdService> adService;
};

}  // namespace TarsenSDK::Zolmeta
