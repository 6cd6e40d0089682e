/*
 * Shows, fades and stacks the covers that dim the screen or block input. Dimming, loading and
 * blocking go through ShowFade, which names each tween after the object's instance id, so a new
 * fade of an object replaces its running one. The back cover's alpha doubles as state:
 * HidePanelFromBackground reads it to decide whether the top panel may be closed.
 */
#include <fmt/core.h>

#include "engine/ui/image.h"
#include "sdk/ui/animation_tween.h"
#include "sdk/ui/ui_manager.h"

using namespace hx;

namespace BriskoSDK {

void UIManager::DimBehindTopPanel(const UIPanel& closed) {
  const Ref<UIPanel> top = GetTopOpenedPanel(false);
  if (top && top->HasBack) {
    // Duration 0 sets exactly FADE_VALUE within this call, which is the value that
    // HidePanelFromBackground compares with.
    ShowFade(_backCover, true, FADE_VALUE, 0, {}, true);
    // The order matters: the cover goes last, then the panel goes after it, which leaves the cover
    // directly below the panel and above the others.
    _backCover->SetAsLastSibling();
    top->Owner().SetAsLastSibling();
  } else if (closed.HasBack) {
    ShowFade(_backCover, false, 0, kFadeSeconds, {}, true);
  }
}

void UIManager::HidePanelFromBackground(bool fromBackground) {
  const Ref<Image> cover = _backCover->Get<Image>();
  if (cover && cover->GetColor().a == FADE_VALUE) ClosePanel(nullptr, fromBackground);
}

void UIManager::ShowFade(Ref<Object> object, bool show, float target, float duration,
                         Action OnComplete, bool useUnscaledTime) {
  if (!object) return;
  const std::string key = fmt::format("fade_{}", object->InstanceId());
  // Must come before the new fade, or an old fade-out could still finish and deactivate an object
  // that is being shown again.
  if (_animationTween) _animationTween->StopTween(key);
  if (show) object->SetActive(true);

  const Action finish{object.Get(), [object, show, OnComplete] {
                        if (!show) object->SetActive(false);
                        OnComplete();
                      }};
  const Ref<Image> image = object->Get<Image>();
  // Without an image there is nothing to fade, but the object is still switched and OnComplete
  // still runs.
  if (!image) return finish();

  const float alpha = show ? target : 0;
  const Callback<void(float)> setAlpha{image.Get(), [image](float a) { image->SetAlpha(a); }};
  if (duration > 0 && _animationTween) {
    return _animationTween->AnimateFloat(key, image->GetColor().a, alpha, duration, setAlpha,
                                         finish, AnimationTween::EaseType::EaseOut,
                                         useUnscaledTime);
  }
  setAlpha(alpha);
  finish();
}

void UIManager::ShowLoadingCover(bool isShow, const std::string&, Action OnComplete) {
  ShowFade(_frontCover, isShow, FADE_VALUE, kFadeSeconds, std::move(OnComplete), true);
  if (_coverLoading) _coverLoading->SetActive(isShow);
}

void UIManager::ShowFrontCover(bool isShow, const std::string& targetId) {
  Ref<Object> blocker = _blockerContainer->FindChild(targetId);
  // At once, so that showing it again in the same frame makes a new one.
  if (!isShow) return DestroyNow(blocker);
  if (!blocker)
    blocker = Instantiate(*_frontCover, {.parent = _blockerContainer}).SetName(targetId);
  // Alpha 0 keeps the copy active but invisible, and also resets the alpha it may have copied from
  // a dimmed loading cover.
  ShowFade(blocker, true, 0, 0, {}, true);
}

void UIManager::ShowBackCover(bool isShow) { ShowFade(_backCover, isShow, 0, 0, {}, true); }

}  // namespace BriskoSDK
