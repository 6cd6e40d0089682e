#pragma once

#include "platform/local_notifications.h"
#include "standin/common/stand_in.h"

namespace standin {

struct NotificationOptions {
  /// "granted": the app has it already. "ask": a dialog asks, until it is allowed or has been
  /// refused twice. "blocked": notifications are switched off for the app.
  std::string permission = "granted";

  void Fields(hx::FieldList& field) { field("permission", permission); }
  void Check() const { RequireOneOf("permission", permission, {"granted", "ask", "blocked"}); }
};

/// Keeps reminders across launches, and shows each as a notice when its time comes.
class LocalNotifications final : public StandInWith<NotificationOptions>,
                                 public platform::LocalNotifications {
 public:
  void RegisterChannel(const platform::NotificationChannel& channel) override;
  void Schedule(const platform::LocalNotification& notification) override;
  void CancelScheduled() override;
  void CancelShown() override;
  std::vector<platform::LocalNotification> Scheduled() const override { return _scheduled; }

  bool HasPermission(const std::string& permission) const override;
  void RequestPermission(const std::string& permission,
                         hx::Callback<void(platform::PermissionAnswer)> onDone) override;

 private:
  void OnStart() override;
  void ShowDue();
  void AskPermission(hx::Callback<void(platform::PermissionAnswer)> onDone);
  void Save() const;

  std::vector<platform::LocalNotification> _scheduled;
  bool _isAllowed = false;
  int _refusals = 0;
};

}  // namespace standin
