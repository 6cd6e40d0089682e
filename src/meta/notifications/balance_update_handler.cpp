/*
 * Chooses between enqueueing a balance message and rewriting the notification that is open. The
 * settings are read for each message, so a change applies to the next one. Only the queue's
 * current notification can be rewritten, not those still waiting.
 */
#include "meta/notifications/balance_update_handler.h"

#include "base/numbers.h"
#include "meta/notifications/notification_factory.h"

using namespace hx;

namespace BriskoSDK {

void BalanceUpdateHandler::HandleBalanceUpdateMessage(const InGameMessage& message,
                                                      Action onClicked,
                                                      NotificationQueue::Listener onDismissed) {
  using namespace NotificationFactory;
  if (!message.has_balance_update_payload()) return;
  const MetaSettings& settings = _metaService->Settings();
  NotificationQueue& queue = *_notificationQueue;
  UINotificationPanelData* open = queue.RewritableNotification();
  // A notification of another type is left alone, even when its text could be rewritten.
  const bool canRewrite = open && open->messageType == brisko::gameapi::messaging::BALANCE_UPDATE;

  if (settings.IsShowTotalBalanceUpdateOnly) {
    if (canRewrite) {
      queue.UpdateCurrentNotification(FormatTotal(message));
    } else {
      queue.EnqueueNotification(CreateTotal(message), onClicked, onDismissed);
    }
  } else if (settings.IsSumBalanceUpdateNotificationEnabled && canRewrite) {
    // The sum is kept in the open record: with 250 announced and 100 more arriving it becomes 350,
    // which then fills the new message's body text.
    open->balanceIncrease =
        SaturatingAdd(open->balanceIncrease, message.balance_update_payload().coins_added());
    queue.UpdateCurrentNotification(FormatIncrease(message.body_text(), open->balanceIncrease));
  } else {
    queue.EnqueueNotification(CreateIncrease(message), onClicked, onDismissed);
  }
}

}  // namespace BriskoSDK
