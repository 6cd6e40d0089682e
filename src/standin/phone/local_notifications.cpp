/*
 * Keeps scheduled notifications and the permission to show them, both in the saved state, so they
 * outlast a restart. `OnStart` restores them and creates an `AlarmClock` object that calls
 * `ShowDue` on each frame, which turns due notifications into toasts. Permission requests are
 * answered from the options and earlier answers, or by a sheet that `AskPermission` shows. Changes
 * to the stored fields are followed by `Save`, which writes them all.
 */
#include "standin/phone/local_notifications.h"

#include "base/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "platform/settings.h"
#include "standin/overlay/phone_text.h"
#include "standin/overlay/sheet.h"
#include "standin/overlay/toast.h"

namespace standin {

using namespace hx;
using platform::PermissionAnswer;

namespace {

constexpr int kRefusalsThatEndAsking = 2;

/// Ticks also while the app is in the background, as the system's alarm clock does.
class AlarmClock final : public Component {
 public:
  explicit AlarmClock(Action tick) : _tick(std::move(tick)) {}
  void OnFrame() override { _tick(); }

 private:
  Action _tick;
};

// Serves both the record and the saved state. `Restore` reads the same names back, so the two must
// change together.
Json Describe(const platform::LocalNotification& notification) {
  return JsonObject{
      {"channelId", notification.channelId}, {"title", notification.title},
      {"text", notification.text},           {"smallIcon", notification.smallIcon},
      {"largeIcon", notification.largeIcon}, {"fireTime", notification.fireTime.ToIso()}};
}

platform::LocalNotification Restore(const Json& saved) {
  const auto text = [&](std::string_view name) { return saved[name].ToDisplayText(); };
  // A fire time that cannot be parsed becomes the earliest date, so that notification is due at
  // the first tick. The time is made local because `ShowDue` compares it with the local clock.
  return {text("channelId"), text("title"),
          text("text"),      text("smallIcon"),
          text("largeIcon"), DateTime::Parse(text("fireTime")).value_or(DateTime::Min()).ToLocal()};
}

}  // namespace

void LocalNotifications::OnStart() {
  const Json state = LoadState();
  // A missing entry does not equal true, so a fresh installation starts without permission.
  _isAllowed = state["allowed"] == true;
  if (state["refusals"].IsInteger()) _refusals = static_cast<int>(state["refusals"].AsInteger());
  if (state["scheduled"].IsArray()) {
    for (const Json& saved : state["scheduled"].AsArray()) _scheduled.push_back(Restore(saved));
  }
  // The object has to outlive scene changes and run while the app is paused, or notifications
  // would stop coming due.
  Object::Create("SystemAlarmClock")
      .KeepAcrossScenes()
      .MakeOverlay()
      .Add<AlarmClock>(Action{this, &LocalNotifications::ShowDue});
}

void LocalNotifications::Save() const {
  JsonArray scheduled;
  for (const auto& notification : _scheduled) scheduled.push_back(Describe(notification));
  // Replaces the whole state, so a field left out here would be lost at the next save.
  SaveState(JsonObject{{"allowed", _isAllowed}, {"refusals", _refusals}, {"scheduled", scheduled}});
}

void LocalNotifications::ShowDue() {
  if (_scheduled.empty()) return;
  // The predicate also shows what it removes. If two notifications came due while the app was
  // closed, both are recorded in the same tick, but the second toast replaces the first.
  const size_t shown =
      std::erase_if(_scheduled, [&](const platform::LocalNotification& notification) {
        if (notification.fireTime > WallClock::LocalNow()) return false;
        Record("Shown", Describe(notification).AsObject());
        // The large icon is preferred, then the small one. With neither, the name stays empty,
        // without the folder, so that the toast leaves out the picture.
        const std::string& icon =
            notification.largeIcon.empty() ? notification.smallIcon : notification.largeIcon;
        ShowToast(notification.title + ": " + notification.text,
                  icon.empty() ? icon : "notifications/" + icon);
        return true;
      });
  // This runs on every frame, so the state is written only when something was removed.
  if (shown > 0) Save();
}

void LocalNotifications::RegisterChannel(const platform::NotificationChannel& channel) {
  Record("RegisterChannel",
         {{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
}

void LocalNotifications::Schedule(const platform::LocalNotification& notification) {
  Record("Schedule", Describe(notification).AsObject());
  _scheduled.push_back(notification);
  Save();
}

void LocalNotifications::CancelScheduled() {
  Record("CancelScheduled");
  // Empties the list and tells from its old content whether there is anything to save.
  if (!std::exchange(_scheduled, {}).empty()) Save();
}

void LocalNotifications::CancelShown() { Record("CancelShown"); }

bool LocalNotifications::HasPermission(const std::string&) const {
  // "granted" needs no answer from the player, "ask" relies on the stored one, and any other
  // setting refuses. The permission's name plays no part.
  return options.permission == "granted" || (options.permission == "ask" && _isAllowed);
}

void LocalNotifications::RequestPermission(const std::string& permission,
                                           Callback<void(PermissionAnswer)> onDone) {
  Record("RequestPermission", {{"permission", permission}});
  Later([=, this] {
    // Evaluated when the delayed step runs, so an answer given in the meantime counts. The order
    // matters: a permission already held wins over the number of refusals.
    if (HasPermission(permission)) return onDone(PermissionAnswer::Allowed);
    if (options.permission == "blocked") return onDone(PermissionAnswer::BlockedForApp);
    // After two refusals the third request is answered without a sheet.
    if (_refusals >= kRefusalsThatEndAsking) return onDone(PermissionAnswer::DeniedDontAskAgain);
    AskPermission(onDone);
  });
}

void LocalNotifications::AskPermission(Callback<void(PermissionAnswer)> onDone) {
  const auto decide = [this, onDone](bool allow) {
    return Action(this, [=, this] {
      _isAllowed = allow;
      _refusals += allow ? 0 : 1;
      // The answer is stored before `onDone` runs, so a call to `HasPermission` from there already
      // sees it.
      Save();
      Engine::Current().RegainFocus();
      onDone(allow ? PermissionAnswer::Allowed : PermissionAnswer::Denied);
    });
  };
  // The app loses focus for as long as the question is open; `decide` gives it back. The sheet has
  // no `onDismiss`, so one of its two buttons must be pressed, and the focus cannot be left lost
  // by a tap beside the card.
  Engine::Current().LoseFocus();
  ShowSheet({.name = "NotificationPermission",
             .title = PhoneText("notifications.title"),
             .message = PhoneText("notifications.ask", {{"app", platform::App().productName}}),
             .choices = {{PhoneText("notifications.allow"), decide(true), "Allow"},
                         {PhoneText("notifications.deny"), decide(false), "DontAllow"}}});
}

}  // namespace standin
