#pragma once

#include <vector>

#include "meta/meta_service.h"

namespace BriskoSDK {

class BalanceUpdateHandler;
class NotificationQueue;
class SFXEvent;
class UIGameEvent;
struct UINotificationPanelData;

/// Makes notifications of the meta service's messages, and answers taps on them.
class NotificationManager final : public hx::Component {
 public:
  NotificationManager();
  ~NotificationManager() override;

  hx::Ref<UIGameEvent> _uiGameEvent;
  hx::Ref<SFXEvent> _sfxEvent;

  /// Unless `isEnabled`, no notification is ever shown.
  void Initialize(MetaService& metaService, bool isEnabled);

 private:
  void OnMessagesReceived(const std::vector<InGameMessage>& messages);
  void OnNotificationClicked();
  void OnNotificationDismissed(const UINotificationPanelData& data);
  void ApplyAudioClip(const UINotificationPanelData& data);

  hx::Ref<MetaService> _metaService;
  hx::Ref<NotificationQueue> _notificationQueue;
  std::unique_ptr<BalanceUpdateHandler> _balanceUpdateHandler;
};

}  // namespace BriskoSDK
