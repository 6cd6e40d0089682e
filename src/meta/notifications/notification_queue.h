#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "meta/notifications/notification_panel_data.h"

namespace BriskoSDK {

class UIGameEvent;

/// Shows notifications one at a time, in the order of their arrival, and never drops one.
class NotificationQueue final : public hx::Component {
 public:
  using Listener = hx::Callback<void(const UINotificationPanelData&)>;

  hx::Ref<UIGameEvent> _uiGameEvent;
  /// Called just before each one opens.
  Listener _audioClipCallback;

  /// Both run after the notification's own actions. `onDismissed` must lead to
  /// `OnNotificationDismissed`.
  void EnqueueNotification(Notification data, hx::Action onClicked, Listener onDismissed);
  /// Moves on at the end of the frame: to the next notification, or else to `onQueueEmpty`.
  void OnNotificationDismissed(hx::Action onQueueEmpty);

  /// The notification that is showing or about to, unless its text must stay as it is.
  UINotificationPanelData* RewritableNotification() const;
  /// Rewrites that one, once its icon has loaded. Returns whether there is one.
  bool UpdateCurrentNotification(std::string text);

 private:
  void ShowNextIfIdle();
  hx::Routine Show(Notification data);
  hx::Routine UpdateWhenLoaded(std::string text);

  std::deque<Notification> _notificationQueue;
  Notification _currentNotificationData;
  bool _isNotificationLoading = false;
  hx::RoutineHandle _pendingUpdateRoutine;
};

}  // namespace BriskoSDK
