#include "sdk/device/notification_manager.h"

#include "engine/scene/completion.h"
#include "engine/storage/stored.h"
#include "platform/app_analytics.h"
#include "platform/device.h"
#include "platform/local_notifications.h"
#include "platform/services.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK {
namespace {

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr int kFirstLevelWithPermission = 33;

platform::LocalNotifications& Notifications() {
  return platform::Get<platform::LocalNotifications>();
}

void StoreOutcome(bool isGranted, bool isDenied) {
  Stored::SetInt(NotificationManagerAndroid::IsPermissionGrantedKey, isGranted);
  Stored::SetInt(NotificationManagerAndroid::IsPermissionDeniedKey, isDenied);
  Stored::Flush();
}

}  // namespace

void NotificationManagerBase::LogUserDecisionEvent(bool accepted) {
  try {
    platform::Get<platform::AppAnalytics>().LogEvent("notifications_user_decision",
                                                     {{"value", accepted ? "accept" : "reject"}});
  } catch (const std::exception& error) {
    BriskoMeta::LogError(
        std::string("[PushController] Failed to log notifications_user_decision: ") + error.what());
  }
}

int NotificationManagerAndroid::SdkVersion() {
  return platform::Get<platform::Device>().Facts().apiLevel.value_or(kFirstLevelWithPermission);
}

bool NotificationManagerAndroid::HasPermission() {
  return SdkVersion() < kFirstLevelWithPermission || Notifications().HasPermission(kPermission);
}

bool NotificationManagerAndroid::IsPermissionDenied() {
  return Stored::GetInt(IsPermissionDeniedKey) == 1;
}

void NotificationManagerAndroid::Initialize() {
  Notifications().RegisterChannel({.id = CHANNEL_ID,
                                   .name = "Brisko Push Notifications",
                                   .description = "Game notifications",
                                   .showsBadge = true});
  Clean();
}

Routine NotificationManagerAndroid::Request() {
  using enum platform::PermissionAnswer;
  if (HasPermission()) co_return StoreOutcome(true, false);

  const Completion<platform::PermissionAnswer> request;
  Notifications().RequestPermission(
      kPermission, [request](platform::PermissionAnswer answer) { request.Set(answer); });
  const platform::PermissionAnswer answer = co_await request;
  StoreOutcome(answer == Allowed, answer == Denied || answer == DeniedDontAskAgain);
  LogUserDecisionEvent(HasPermission());
}

void NotificationManagerAndroid::ScheduleNotification(DateTime fireTime, const std::string& title,
                                                      const std::string& text) {
  Notifications().Schedule({.channelId = CHANNEL_ID,
                            .title = title,
                            .text = text,
                            .smallIcon = "icon_small",
                            .largeIcon = "icon_large",
                            .fireTime = fireTime});
}

void NotificationManagerAndroid::Clean() {
  Notifications().CancelScheduled();
  Notifications().CancelShown();
}

}  // namespace BriskoSDK
