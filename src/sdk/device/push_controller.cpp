#include "sdk/device/push_controller.h"

#include <memory>

#include "base/event.h"
#include "base/static_reset.h"
#include "sdk/config/remote_config_base.h"
#include "sdk/config/remote_settings.h"
#include "sdk/device/notification_manager.h"

using namespace hx;

namespace BriskoSDK {
namespace {

/// There is one from `Initialize` until `Cleanup`.
std::unique_ptr<NotificationManagerBase> gManager;
Event<> gOnSchedule;
Ref<Component> gRoutineHost;
PushController::PushControllerConfig gConfig;
bool gIsEnabled = true;

const StaticReset kReset{[] {
  PushController::Cleanup();
  gConfig = {};
  gIsEnabled = true;
}};

}  // namespace

void PushController::Initialize(Component& routineHost, const RemoteConfigBase& remoteConfig) {
  if (gManager) return;
  gConfig = ParseRemoteConfig(remoteConfig.GetValue<std::string>(RemoteConfigKey, ""));
  gRoutineHost = routineHost;
  gManager = CreateNotificationManager();
  gManager->Initialize();
  if (gConfig.isRequestPermissionOnStart) RequestNotificationPermissions();
}

std::unique_ptr<NotificationManagerBase> PushController::CreateNotificationManager() {
  return std::make_unique<NotificationManagerAndroid>();
}

void PushController::Cleanup() {
  gOnSchedule.Clear();
  gManager.reset();
  gRoutineHost = nullptr;
}

bool PushController::IsEnabled() { return gIsEnabled; }

void PushController::SetIsEnabled(bool isEnabled) { gIsEnabled = isEnabled; }

bool PushController::IsPermissionGranted() { return gManager && gManager->IsPermissionGranted(); }

void PushController::RequestNotificationPermissions() {
  if (!gIsEnabled || !gManager || !gRoutineHost) return;
  gRoutineHost->StartRoutine(gManager->RequestPermissions());
}

void PushController::RegisterScheduleCallback(Action callback) {
  gOnSchedule.Add(std::move(callback));
}

void PushController::UnregisterScheduleCallback(const Action& callback) {
  gOnSchedule.Remove(callback);
}

void PushController::ScheduleNotification(DateTime fireTime, const std::string& title,
                                          const std::string& text) {
  if (gIsEnabled && IsPermissionGranted()) gManager->ScheduleNotification(fireTime, title, text);
}

void PushController::Schedule() {
  if (!gIsEnabled) return;
  Clean();
  if (IsPermissionGranted()) gOnSchedule.Raise();
}

void PushController::Clean() {
  if (gManager) gManager->Clean();
}

void PushController::HandleFocusChange(bool hasFocus) {
  if (!gIsEnabled) return;
  hasFocus ? Clean() : Schedule();
}

void PushController::ApplyDebugOverride(const std::string& json) {
  if (!json.empty()) gConfig = ParseRemoteConfig(json);
}

PushController::PushControllerConfig PushController::ParseRemoteConfig(const std::string& json) {
  PushControllerConfig config;
  MergeRemoteJson(FieldsOf(config), json, "[PushController] Failed to parse config: ");
  return config;
}

}  // namespace BriskoSDK
