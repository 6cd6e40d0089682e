/*
 * Shows notifications one at a time, in order of arrival. EnqueueNotification adds to the line,
 * ShowNextIfIdle moves the front record into the current place, and Show loads its icon and opens
 * the panel. The place stays taken until OnNotificationDismissed frees it, and meanwhile the text
 * can be rewritten.
 */
#include "meta/notifications/notification_queue.h"

#include "engine/scene/find.h"
#include "meta/notifications/ui_notification_controller.h"
#include "sdk/ui/ui_game_event.h"
#include "sdk/ui/ui_manager.h"

using namespace hx;

namespace BriskoSDK {

void NotificationQueue::EnqueueNotification(Notification data, Action onClicked,
                                            Listener onDismissed) {
  if (!data || !_uiGameEvent) return;
  data->onClick = [own = data->onClick, onClicked] {
    own();
    onClicked();
  };
  // The record owns this action, which therefore must not own the record.
  data->onDismiss = {this, [this, &record = *data, own = data->onDismiss, onDismissed] {
                       // The panel is closed first, and the listener runs last because it may free
                       // the queue's current place.
                       _uiGameEvent->ClosePanel(record.panelName);
                       own();
                       onDismissed(record);
                     }};
  _notificationQueue.push_back(std::move(data));
  ShowNextIfIdle();
}

void NotificationQueue::OnNotificationDismissed(Action onQueueEmpty) {
  _currentNotificationData = nullptr;
  // A waiting update reads the current record without a null check, so it must not outlive it.
  _pendingUpdateRoutine.Stop();
  // Chosen now but run at the end of the frame. If a new notification takes the free place in
  // between, ShowNextIfIdle finds it occupied and does nothing.
  const Action next =
      _notificationQueue.empty() ? onQueueEmpty : Action(this, &NotificationQueue::ShowNextIfIdle);
  StartRoutine([next]() -> Routine {
    co_await EndOfFrame{};
    next();
  });
}

void NotificationQueue::ShowNextIfIdle() {
  if (_currentNotificationData || _notificationQueue.empty()) return;
  // The place is taken before the icon has loaded, so notifications that arrive during the
  // download wait in line.
  _currentNotificationData = std::move(_notificationQueue.front());
  _notificationQueue.pop_front();
  StartRoutine(Show(_currentNotificationData));
}

// Holding the record by value keeps it alive across the download.
Routine NotificationQueue::Show(Notification data) {
  _isNotificationLoading = true;
  co_await data->LoadIconRoutine();
  _audioClipCallback(*data);
  _uiGameEvent->SetData(PanelData(data));
  _uiGameEvent->OpenPanel(PanelData(data));
  _isNotificationLoading = false;
}

UINotificationPanelData* NotificationQueue::RewritableNotification() const {
  UINotificationPanelData* data = _currentNotificationData.get();
  return data && !data->panelName.empty() && !data->isCustomSummary ? data : nullptr;
}

bool NotificationQueue::UpdateCurrentNotification(std::string text) {
  if (!RewritableNotification()) return false;
  // Only the latest text matters: if 350 and then 450 are set during a download, just 450 is
  // shown.
  _pendingUpdateRoutine.Stop();
  _pendingUpdateRoutine = StartRoutine(UpdateWhenLoaded(std::move(text)));
  return true;
}

Routine NotificationQueue::UpdateWhenLoaded(std::string text) {
  // Until loading ends the panel has not been opened for this record, so there is no view to
  // update yet.
  co_await Until([this] { return !_isNotificationLoading; });
  const Ref<UIManager> manager = Find<UIManager>();
  const Ref<UIPanel> panel =
      manager ? manager->GetPanelByName(_currentNotificationData->panelName) : nullptr;
  if (const auto view = panel ? panel->controller.As<UINotificationController>() : nullptr) {
    view->UpdateTextAndResetTimer(text);
  }
}

}  // namespace BriskoSDK
