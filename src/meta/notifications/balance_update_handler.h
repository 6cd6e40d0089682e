#pragma once

#include "meta/meta_service.h"
#include "meta/notifications/notification_queue.h"

namespace BriskoSDK {

/// Decides, by the settings of the moment, whether a balance message gets a notification of its own
/// or rewrites the open one, with a running sum or with the latest total.
class BalanceUpdateHandler {
 public:
  BalanceUpdateHandler(MetaService& metaService, NotificationQueue& queue)
      : _metaService(metaService), _notificationQueue(queue) {}

  /// The two actions are for the notification that it may enqueue.
  void HandleBalanceUpdateMessage(const InGameMessage& message, hx::Action onClicked,
                                  NotificationQueue::Listener onDismissed);

 private:
  hx::Ref<MetaService> _metaService;
  hx::Ref<NotificationQueue> _notificationQueue;
};

}  // namespace BriskoSDK
