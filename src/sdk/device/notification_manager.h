#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/scene/routine.h"

namespace BriskoSDK {

/// One platform's way to show local notifications.
class NotificationManagerBase {
 public:
  virtual ~NotificationManagerBase() = default;

  virtual void Initialize() = 0;
  virtual bool IsPermissionGranted() const = 0;
  /// Asks the user when that is needed, and records the outcome.
  virtual hx::Routine RequestPermissions() = 0;
  /// `fireTime` is local.
  virtual void ScheduleNotification(hx::DateTime fireTime, const std::string& title,
                                    const std::string& text) = 0;
  /// Cancels all scheduled and shown notifications.
  virtual void Clean() = 0;
  /// No platform here reports the notification that launched the app.
  virtual hx::Routine CheckNotificationOnLaunch(hx::Callback<void(const std::string&)>) {
    co_return;
  }

 protected:
  /// Straight to the app-analytics service: the fraud block does not apply.
  static void LogUserDecisionEvent(bool accepted);
};

/// Notifications through a channel, with the runtime permission of newer systems.
class NotificationManagerAndroid final : public NotificationManagerBase {
 public:
  static constexpr const char* IsPermissionGrantedKey = "notification_Android_granted";
  static constexpr const char* IsPermissionDeniedKey = "notification_Android_denied";
  static constexpr const char* CHANNEL_ID = "BriskoPushChannel";

  /// The system's API level; 33 when it cannot be read.
  static int SdkVersion();
  /// Whether the last request was refused.
  static bool IsPermissionDenied();

  void Initialize() override;
  bool IsPermissionGranted() const override { return HasPermission(); }
  hx::Routine RequestPermissions() override { return Request(); }
  void ScheduleNotification(hx::DateTime fireTime, const std::string& title,
                            const std::string& text) override;
  void Clean() override;

 private:
  // Static, so that a request may outlast its manager.
  static bool HasPermission();
  static hx::Routine Request();
};

}  // namespace BriskoSDK
