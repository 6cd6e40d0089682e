#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "base/date_time.h"

namespace platform {

struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
  enum class Visibility { Secret, Private, Public };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  bool bypassesDoNotDisturb = false;
  bool showsBadge = false;
  bool usesLights = false;
  bool vibrates = false;
  Visibility lockScreenVisibility = Visibility::Private;
};

struct LocalNotification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  /// Local time.
  hx::DateTime fireTime;
};

enum class PermissionAnswer { Allowed, Denied, DeniedDontAskAgain, BlockedForApp };

/// Reminders that the system shows for the app, also while it is closed.
class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void CancelScheduled() = 0;
  virtual void CancelShown() = 0;
  /// Those still to fire.
  virtual std::vector<LocalNotification> Scheduled() const = 0;

  virtual bool HasPermission(const std::string& permission) const = 0;
  /// May show the system's dialog, which takes the focus while it is open.
  virtual void RequestPermission(const std::string& permission,
                                 hx::Callback<void(PermissionAnswer)> onDone) = 0;
};

}  // namespace platform
