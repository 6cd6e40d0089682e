#pragma once

#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"
#include "sdk/ui/animation_tween.h"
#include "sdk/ui/ui_panel.h"

namespace BriskoSDK {

struct UINotificationPanelData;

/// The notification on screen. It slides in from above, and leaves when its time is up, when it is
/// tapped, or when it is flicked upwards.
class UINotificationController final : public UIPanelController,
                                       public hx::PressHandler,
                                       public hx::DragHandler {
 public:
  using EaseType = AnimationTween::EaseType;

  static constexpr const char* NotificationInKey = "NotificationIn";
  static constexpr float HIDE_POSTION_Y_OFFSET = 100;

  hx::Ref<hx::Image> _backgroundImage;
  hx::Ref<hx::Image> _iconImage;
  hx::Ref<hx::Label> _textLabel;
  /// What moves. It rests where it is when the view is created.
  hx::Ref<hx::UiRect> _notificationRect;
  hx::Sprite _defaultIcon;
  hx::Ref<AnimationTween> _animationTween;

  bool _isSwipeEnabled = true;
  /// How far up a drag must go to dismiss, in canvas units.
  float _swipeThreshold = 100;
  /// Of the return after a shorter drag.
  float _inAnimationDuration = 0.3f;
  EaseType _inEaseType = EaseType::EaseOut;
  float _outAnimationDuration = 0.3f;
  EaseType _outEaseType = EaseType::EaseIn;

  void Init(const PanelData& data) override;
  void UpdateTextAndResetTimer(const std::string& text);

  void OnCreate() override;
  void OnDisable() override;
  void OnBeginDrag(hx::PointerEvent& event) override;
  void OnDrag(hx::PointerEvent& event) override;
  void OnEndDrag(hx::PointerEvent& event) override;
  void OnPointerDown(hx::PointerEvent& event) override;
  void OnPointerUp(hx::PointerEvent& event) override;

 private:
  void ShowData();
  void RestartAutoHide();
  void HideNotification();
  void Close();
  hx::Vec2 HiddenPosition() const;
  std::string OutKey() const;
  void SlideTo(hx::Vec2 position, const std::string& key, float duration, EaseType ease,
               hx::Action onArrival = {});

  /// Set from the opening until the dismissal.
  std::shared_ptr<UINotificationPanelData> _notificationData;
  hx::Vec2 _originalPosition{0};
  hx::Vec2 _startDragPosition{0};
  bool _isDragging = false;
  bool _isHiding = false;
  hx::RoutineHandle _autoHideRoutine;
};

}  // namespace BriskoSDK
