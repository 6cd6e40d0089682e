#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "meta/meta_service.h"

namespace BriskoSDK {

class NotificationManager;
class UIGameEvent;
class VibrationEvent;

/// The meta service's presence on the screen: opens its panels, starts its notifications, and
/// vibrates now and then when messages arrive.
class MetaServiceManager final : public hx::Component {
 public:
  hx::Ref<MetaService> _metaService;
  hx::Ref<UIGameEvent> _uiEvent;
  hx::Ref<NotificationManager> _notificationManager;
  hx::Ref<VibrationEvent> _vibrationEvent;

  void Initialize();

 private:
  void OpenPanels(const MetaSettings& settings);
  void OnMessagesReceived(const std::vector<InGameMessage>& messages);

  double _lastHapticFeedbackTime = 0;
  int32_t _notificationsHapticsDelay = 600;
};

}  // namespace BriskoSDK
