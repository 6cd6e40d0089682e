/*
 * Opens the meta panels, hooks message arrival up to vibration, then starts the notification
 * manager. The flags and the haptics delay are read once, in Initialize, so changed settings count
 * only after another call. Without a service nothing happens, while each other unset reference
 * skips just its own step.
 */
#include "meta/meta_service_manager.h"

#include "meta/notifications/notification_manager.h"
#include "meta/panel_names.h"
#include "sdk/device/vibration_event.h"
#include "sdk/ui/ui_game_event.h"

using namespace hx;

namespace BriskoSDK {

void MetaServiceManager::Initialize() {
  if (!_metaService) return;
  const MetaSettings& settings = _metaService->Settings();
  if (_uiEvent) OpenPanels(settings);

  _notificationsHapticsDelay = settings.NotificationsHapticsDelay;
  // Backdated by a whole delay so the first message may vibrate at once: at time 1000 with a delay
  // of 600 this stores 400, and 1000 - 400 is not below 600.
  _lastHapticFeedbackTime = Time::Now() - _notificationsHapticsDelay;
  // Removing before adding keeps a repeated Initialize from subscribing twice.
  _metaService->OnMessagesReceived.Remove(this, &MetaServiceManager::OnMessagesReceived);
  _metaService->OnMessagesReceived.Add(this, &MetaServiceManager::OnMessagesReceived);

  if (_notificationManager) {
    _notificationManager->Initialize(*_metaService, settings.IsNotificationsEnabled);
  }
}

void MetaServiceManager::OpenPanels(const MetaSettings& settings) {
  if (settings.IsTopUIEnabled) _uiEvent->OpenPanel(MetaPanels::kTopBar);
  if (settings.IsWidgetEnabled) _uiEvent->OpenPanel(MetaPanels::kSingleWidget);
  const bool hasRows = settings.WidgetCashOutEnabled || settings.WidgetCoinBoosterEnabled ||
                       settings.WidgetCoinBalanceEnabled;
  if (settings.IsMultiWidgetEnabled && hasRows) _uiEvent->OpenPanel(MetaPanels::kMultiRowWidget);
}

void MetaServiceManager::OnMessagesReceived(const std::vector<InGameMessage>&) {
  if (!_vibrationEvent || Time::Now() - _lastHapticFeedbackTime < _notificationsHapticsDelay)
    return;
  _vibrationEvent->Haptic(Vibrations::HapticTypes::Notice);
  _lastHapticFeedbackTime = Time::Now();
}

}  // namespace BriskoSDK
