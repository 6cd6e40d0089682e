/*
 * Carries one notification from its opening to its dismissal. Init keeps the data, starts the
 * slide and the timer; the timer, a tap and a flick all end in HideNotification, whose slide out
 * leads to Close, and Close runs onDismiss. While _notificationData is set, a dismissal is still
 * owed. _isHiding marks a departure that only the next Init can undo.
 */
#include "meta/notifications/ui_notification_controller.h"

#include <fmt/core.h>

#include "engine/render/screen.h"
#include "meta/close_panel.h"
#include "meta/notifications/notification_panel_data.h"

using namespace hx;

namespace BriskoSDK {
namespace {

constexpr float kSlideInSeconds = 0.3f;

}  // namespace

void UINotificationController::OnCreate() {
  // Read before any slide has moved the rectangle, since each slide in returns here.
  if (_notificationRect) _originalPosition = _notificationRect->AnchoredPosition();
}

void UINotificationController::Init(const PanelData& data) {
  // Data of another type, or none, leaves the notification on screen untouched.
  auto notification = std::dynamic_pointer_cast<UINotificationPanelData>(data);
  if (!notification) return;
  _notificationData = std::move(notification);
  // A view that is opened again still has _isHiding set from its last departure, which would block
  // both the timer and HideNotification.
  _isDragging = _isHiding = false;
  ShowData();

  // SlideTo starts from wherever the rectangle is, so it must be put above the screen first.
  if (_notificationRect) _notificationRect->SetAnchoredPosition(HiddenPosition());
  SlideTo(_originalPosition, NotificationInKey, kSlideInSeconds, _inEaseType);
  RestartAutoHide();
}

void UINotificationController::ShowData() {
  const UINotificationPanelData& data = *_notificationData;
  if (_textLabel) _textLabel->SetText(data.text).SetColor(data.textColor);
  if (_iconImage) _iconImage->SetSprite(data.icon ? data.icon : _defaultIcon);
  if (_backgroundImage) _backgroundImage->SetColor(data.backgroundColor);
  if (_notificationRect) _notificationRect->RebuildLayoutNow();
}

void UINotificationController::UpdateTextAndResetTimer(const std::string& text) {
  if (!_notificationData) return;
  _notificationData->text = text;
  ShowData();
  RestartAutoHide();
}

void UINotificationController::RestartAutoHide() {
  _autoHideRoutine.Stop();
  // A delay of zero or less keeps the notification up until it is tapped or flicked.
  if (_isHiding || !_notificationData || _notificationData->autoHideDelay <= 0) return;
  _autoHideRoutine = RunAfter(_notificationData->autoHideDelay,
                              {this, &UINotificationController::HideNotification});
}

// A finger on the notification holds it; OnPointerUp starts the delay again from its full length.
void UINotificationController::OnPointerDown(PointerEvent&) { _autoHideRoutine.Stop(); }

void UINotificationController::OnPointerUp(PointerEvent& event) {
  // _isDragging alone does not tell a drag from a tap, because OnEndDrag clears it.
  const bool isClick = !_isDragging && !_isHiding && !event.dragging && _notificationRect &&
                       _notificationRect->ContainsScreenPoint(event.position);
  if (isClick && _notificationData) {
    _notificationData->onClick();
    HideNotification();
  }
  // After a tap this starts nothing, as _isHiding is set by then.
  RestartAutoHide();
}

void UINotificationController::OnBeginDrag(PointerEvent&) {
  if (_isHiding || !_notificationRect) return;
  _isDragging = true;
  _startDragPosition = _notificationRect->AnchoredPosition();
  _autoHideRoutine.Stop();
  // A slide that is still under way would pull against the finger.
  if (_isSwipeEnabled && _animationTween) _animationTween->StopTween(NotificationInKey);
}

void UINotificationController::OnDrag(PointerEvent& event) {
  if (!_isSwipeEnabled || _isHiding || !_isDragging) return;
  UiRect& rect = *_notificationRect;
  // Both ends of the pointer's step are converted, so that their difference is in the rectangle's
  // units.
  const float rise =
      rect.ScreenToLocal(event.position).y - rect.ScreenToLocal(event.position - event.delta).y;
  const Vec2 position = rect.AnchoredPosition() + Vec2(0, rise);
  // With the rest at -50 and the card at -45, a step of -10 would lead to -55 and is ignored; the
  // card stays at -45.
  if (position.y > _originalPosition.y) rect.SetAnchoredPosition(position);
}

void UINotificationController::OnEndDrag(PointerEvent&) {
  if (!std::exchange(_isDragging, false) || !_isSwipeEnabled || _isHiding) return;
  // Measured from where the drag began: at a threshold of 100, a rise of 110 dismisses and one of
  // exactly 100 slides back.
  if (_notificationRect->AnchoredPosition().y - _startDragPosition.y > _swipeThreshold) {
    return HideNotification();
  }
  SlideTo(_originalPosition, NotificationInKey, _inAnimationDuration, _inEaseType);
  RestartAutoHide();
}

void UINotificationController::HideNotification() {
  // The timer, a tap and a flick can coincide; only the first gets through, so Close is not queued
  // twice.
  if (std::exchange(_isHiding, true)) return;
  _autoHideRoutine.Stop();
  SlideTo(HiddenPosition(), OutKey(), _outAnimationDuration, _outEaseType,
          {this, &UINotificationController::Close});
}

void UINotificationController::Close() {
  // Cleared before the callback and the closing, so that the OnDisable that follows finds no
  // dismissal owed.
  if (const auto data = std::exchange(_notificationData, nullptr)) data->onDismiss();
  ClosePanelOrHide(Owner().GetInParents<UIPanel>(), Owner());
}

// Closed by someone else, as when all panels are. The queue would wait for the dismissal for ever.
void UINotificationController::OnDisable() {
  if (!_notificationData || Engine::Current().IsQuitting()) return;
  StartTask(this, [this]() -> Routine {
    co_await NextFrame{};  // out of the panel manager's call
    // A view that is active again by the next frame keeps its notification.
    if (!Owner().IsActive()) Close();
  });
}

Vec2 UINotificationController::HiddenPosition() const {
  // Read anew on each call, so it follows the screen: a height of 1920 gives 2020.
  return {_originalPosition.x, Screen::Current().Size().y + HIDE_POSTION_Y_OFFSET};
}

std::string UINotificationController::OutKey() const {
  return fmt::format("notification_out_{}", InstanceId());
}

void UINotificationController::SlideTo(Vec2 position, const std::string& key, float duration,
                                       EaseType ease, Action onArrival) {
  // Without a rectangle or a tween there is nothing to wait for, but a hide must still reach
  // Close.
  if (!_notificationRect) return onArrival();
  if (!_animationTween) {
    _notificationRect->SetAnchoredPosition(position);
    return onArrival();
  }
  // Both directions write the same position, so either one still running would fight the new
  // slide.
  _animationTween->StopTween(NotificationInKey);
  _animationTween->StopTween(OutKey());
  _animationTween->AnimateVector3(
      key, Vec3(_notificationRect->AnchoredPosition(), 0), Vec3(position, 0), duration,
      {this, [this](Vec3 now) { _notificationRect->SetAnchoredPosition(Vec2(now)); }},
      std::move(onArrival), ease);
}

}  // namespace BriskoSDK
