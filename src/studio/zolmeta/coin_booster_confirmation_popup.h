#pragma once

#include "base/event.h"
#include "engine/anim/animator.h"
#include "engine/ui/label.h"
#include "studio/zolmeta/loadable_scene_object.h"

namespace TarsenSDK::Zolmeta {

/// Shows for a few seconds that the booster runs, counting its time down.
class CoinBoosterConfirmationPopup final
    : public LoadableSceneObject<CoinBoosterConfirmationPopup> {
 public:
  static constexpr const char* kTypeName = "CoinBoosterConfirmationPopup";

  hx::Ref<hx::Animator> _animator;
  hx::Ref<hx::Label> _descriptionText;
  hx::Ref<hx::Label> _timerText;

  static inline bool IsActive = false;
  static inline hx::Event<> OnOpen;
  static inline hx::Event<> OnClose;

  /// Hides itself `hideAfter` seconds later; the callback, if any, runs half a second after that.
  void Show(hx::Action onCompleteShowingCallback, float hideAfter);
  void Hide();
  hx::Routine StartCountdown();

  /// "5:00" for 300 seconds.
  static std::string FormatTimeLeft(float seconds);

 private:
  hx::Routine HideAfter(float seconds);
};

}  // namespace TarsenSDK::Zolmeta
