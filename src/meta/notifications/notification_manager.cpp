/*
 * Passes the meta service's messages on to the notification queue, balance updates by way of
 * BalanceUpdateHandler and others directly. Initialize wires up the queue and the handler and must
 * have run with notifications enabled before messages can arrive here. The queue calls back for
 * the sound, for taps and for dismissals.
 */
#include "meta/notifications/notification_manager.h"

#include "engine/scene/object.h"
#include "meta/notifications/balance_update_handler.h"
#include "meta/notifications/notification_factory.h"
#include "sdk/device/sfx_event.h"
#include "sdk/ui/ui_game_event.h"

using namespace hx;

namespace BriskoSDK {

// Defined here, where BalanceUpdateHandler is a complete type, because the unique_ptr member needs
// that to delete it and the header only declares the class.
NotificationManager::NotificationManager() = default;
NotificationManager::~NotificationManager() = default;

void NotificationManager::Initialize(MetaService& metaService, bool isEnabled) {
  // Done before the check, so that a later call with `isEnabled` false switches notifications off,
  // and one with true does not subscribe twice.
  metaService.OnMessagesReceived.Remove(this, &NotificationManager::OnMessagesReceived);
  if (!isEnabled) return;

  _metaService = metaService;
  _notificationQueue = Owner().GetOrAdd<NotificationQueue>();
  _notificationQueue->_uiGameEvent = _uiGameEvent;
  _notificationQueue->_audioClipCallback = {this, &NotificationManager::ApplyAudioClip};
  _balanceUpdateHandler = std::make_unique<BalanceUpdateHandler>(metaService, *_notificationQueue);
  // Subscribed last, since OnMessagesReceived uses the handler and the queue without checking
  // them.
  metaService.OnMessagesReceived.Add(this, &NotificationManager::OnMessagesReceived);
}

void NotificationManager::OnMessagesReceived(const std::vector<InGameMessage>& messages) {
  const Action onClicked{this, &NotificationManager::OnNotificationClicked};
  const NotificationQueue::Listener onDismissed{this,
                                                &NotificationManager::OnNotificationDismissed};
  for (const InGameMessage& message : messages) {
    if (message.type() == brisko::gameapi::messaging::BALANCE_UPDATE) {
      _balanceUpdateHandler->HandleBalanceUpdateMessage(message, onClicked, onDismissed);
    } else {
      _notificationQueue->EnqueueNotification(NotificationFactory::CreateDefault(message),
                                              onClicked, onDismissed);
    }
  }
}

void NotificationManager::OnNotificationClicked() {
  _metaService->OpenBKAppIf(&MetaSettings::ShouldOpenBkAppFromMessages);
}

void NotificationManager::OnNotificationDismissed(const UINotificationPanelData&) {
  // Tells the queue that its current place is free, without which no waiting notification would
  // follow. The queue picks the next one itself, and the empty action means there is nothing to do
  // once it has run dry.
  _notificationQueue->OnNotificationDismissed({});
}

void NotificationManager::ApplyAudioClip(const UINotificationPanelData&) {
  if (_sfxEvent) _sfxEvent->PlaySFX(SFXType::Notification);
}

}  // namespace BriskoSDK
