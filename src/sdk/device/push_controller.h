#pragma once

#include <memory>
#include <string>

#include "base/date_time.h"
#include "base/record.h"
#include "engine/scene/component.h"

namespace BriskoSDK {

class NotificationManagerBase;
class RemoteConfigBase;

/// Local reminders. Features register a callback, which is asked to schedule its notifications
/// whenever the app loses focus; when the player returns, all of them are cancelled.
class PushController {
 public:
  static constexpr const char* RemoteConfigKey = "PushController";

  /// The settings of that remote key.
  struct PushControllerConfig {
    bool isRequestPermissionOnStart = true;

    void Fields(hx::FieldList& field) {
      field("isRequestPermissionOnStart", isRequestPermissionOnStart);
    }
  };

  /// Once. Sets the platform's notifications up and, if so configured, asks for the permission.
  static void Initialize(hx::Component& routineHost, const RemoteConfigBase& remoteConfig);
  static void Cleanup();

  /// The master switch.
  static bool IsEnabled();
  static void SetIsEnabled(bool isEnabled);
  static bool IsPermissionGranted();
  static void RequestNotificationPermissions();

  static void RegisterScheduleCallback(hx::Action callback);
  /// Removes its latest registration.
  static void UnregisterScheduleCallback(const hx::Action& callback);
  /// `fireTime` is local. Does nothing without the permission.
  static void ScheduleNotification(hx::DateTime fireTime, const std::string& title,
                                   const std::string& text);
  /// Cancels everything and, given the permission, calls the callbacks.
  static void Schedule();
  static void RescheduleNotifications() { Schedule(); }
  /// Cancels all scheduled and shown notifications.
  static void Clean();
  static void HandleFocusChange(bool hasFocus);

  /// Replaces the settings with the debugger's.
  static void ApplyDebugOverride(const std::string& json);
  /// An unreadable text is logged and gives the defaults.
  static PushControllerConfig ParseRemoteConfig(const std::string& json);
  /// The Android manager, on every platform.
  static std::unique_ptr<NotificationManagerBase> CreateNotificationManager();
};

}  // namespace BriskoSDK
