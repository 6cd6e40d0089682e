#include "base/clock.h"
#include "engine/audio/audio.h"
#include "engine/storage/stored.h"
#include "platform/local_notifications.h"
#include "platform/services.h"
#include "sdk/device/push_controller.h"
#include "sdk/device/sfx_handler.h"
#include "sdk/device/vibration_event.h"
#include "sdk/kit_fixture.h"

using namespace hx;

namespace BriskoSDK::test {
namespace {

using Vibrations::HapticTypes;
using Vibrations::Vibration;

// Adds one notification per run, an hour ahead so that it cannot fall due during a test. The count
// therefore tells how many times this ran.
void Remind() {
  PushController::ScheduleNotification(WallClock::LocalNow() + TimeSpan::FromHours(1), "Hi",
                                       "Back?");
}

size_t ScheduledCount() { return platform::Get<platform::LocalNotifications>().Scheduled().size(); }

TEST(PushController, RemindersExistOnlyWhileTheAppIsOutOfFocus) {
  KitFixture kit;
  PushController::RegisterScheduleCallback(Remind);
  PushController::RegisterScheduleCallback(Remind);
  const auto scheduledWhileAway = [&] {
    kit.engine->LoseFocus();
    const size_t count = ScheduledCount();
    kit.engine->RegainFocus();
    EXPECT_EQ(ScheduledCount(), 0u);
    return count;
  };
  kit.Launch();
  // Both callbacks are registered by now, but the kit has not started up, so losing focus
  // schedules nothing.
  EXPECT_EQ(scheduledWhileAway(), 0u);
  kit.Start();
  EXPECT_EQ(scheduledWhileAway(), 2u);
  // The two registrations count separately and this removes one of them: 2 becomes 1.
  PushController::UnregisterScheduleCallback(Remind);
  EXPECT_EQ(scheduledWhileAway(), 1u);
  PushController::SetIsEnabled(false);
  EXPECT_EQ(scheduledWhileAway(), 0u);
}

// Android asks for this permission at run time only from API 33, so level 32 is granted without a
// dialog or an event. With "blocked" there is no button to click and both flags stay 0, yet a
// reject is still reported.
TEST(PushController, RecordsTheOutcomeOfThePermissionRequest) {
  const struct {
    Json apiLevel;
    const char* permission;
    const char* button;
    int granted;
    int denied;
    const char* decision;
  } cases[] = {
      {32, "ask", nullptr, 1, 0, nullptr},      {33, "granted", nullptr, 1, 0, nullptr},
      {33, "ask", "Allow", 1, 0, "accept"},     {nullptr, "ask", "Don't allow", 0, 1, "reject"},
      {33, "blocked", nullptr, 0, 0, "reject"},
  };
  for (const auto& [apiLevel, permission, button, granted, denied, decision] : cases) {
    SCOPED_TRACE(apiLevel.Dump() + permission);
    KitFixture kit;
    kit.Set("/standins/device/apiLevel", apiLevel);
    kit.Set("/standins/notifications/permission", permission);
    kit.Start();
    if (button) kit.Click(button);
    kit.engine.Wait(0.2);

    EXPECT_EQ(Stored::GetInt("notification_Android_granted", -1), granted);
    EXPECT_EQ(Stored::GetInt("notification_Android_denied", -1), denied);
    const std::vector<Json> events = kit.AppEvents("notifications_user_decision");
    // An ASSERT, because events[0] must not be read from an empty list.
    ASSERT_THAT(events, SizeIs(decision ? 1 : 0));
    if (decision) EXPECT_EQ(events[0]["value"], decision);
    Remind();
    // The flag doubles as the expected count: 1 when granted, otherwise 0, as scheduling without
    // permission adds nothing.
    EXPECT_EQ(ScheduledCount(), static_cast<size_t>(granted));
  }
}

TEST(PushController, RemoteSettingsCanPostponeTheRequest) {
  KitFixture kit;
  kit.Set("/standins/notifications/permission", "ask");
  kit.Set("/remoteConfig/PushController", JsonObject{{"isRequestPermissionOnStart", false}});
  kit.Start();
  EXPECT_THAT(kit.Calls("notifications.RequestPermission"), IsEmpty());
  PushController::RequestNotificationPermissions();
  EXPECT_THAT(kit.Calls("notifications.RequestPermission"), SizeIs(1));
}

// Of five clicks asked for, three are heard: the one before Start and the one after the switch-off
// are dropped. The two in a row overlap and need a source each; the one after the wait reuses a
// source, so there are still two.
TEST(SFXEvent, ReusesItsSourcesAndCanBeSilenced) {
  KitFixture kit;
  auto& table = Assets::Shared<SFXConfig>("Table");
  table.sfxConfigItems = {{SFXType::ButtonClick, AudioClip::Load("ButtonClick"), 0.5f, 1.5f}};
  auto& sounds = kit.AddComponent<SFXEvent, SFXHandler>(
      "SFX", [&](SFXHandler& sfx) { sfx._sfxConfig = table; });
  sounds.PlaySFX(SFXType::ButtonClick);
  kit.Start();
  const auto sources = [&] { return sounds.handler->Owner().GetAllInChildren<AudioSource>(); };

  sounds.PlaySFX(SFXType::ButtonClick);
  sounds.PlaySFX(SFXType::ButtonClick, 1, 1);
  kit.engine.Wait(2);
  sounds.PlaySFX(SFXType::ButtonClick);
  ASSERT_THAT(sources(), SizeIs(2));
  EXPECT_EQ(Audio::RecentPlays().back().pitch, 1.5f);

  sounds.SetSFXEnabled(false);
  sounds.PlaySFX(SFXType::ButtonClick);
  // The table has no row for this type, and that is logged even while sounds are off.
  sounds.PlaySFX(SFXType::Notification);
  EXPECT_FALSE(sources()[0]->IsPlaying());
  EXPECT_EQ(Audio::CountPlays("ButtonClick"), 3);
  EXPECT_TRUE(kit.engine.log.Has("SFXConfigItem not found for sfxType: Notification"));
}

// Android takes amplitudes from API 26 on, so level 25 gets bare milliseconds or an empty
// amplitude list. A pattern alternates pause and vibration, pause first: Failure begins with 0 ms
// off, 40 ms at 120, 20 ms off. A repeat of -1 plays it once.
TEST(Vibration, PlaysEachPatternAsWellAsTheSystemCan) {
  const std::tuple<int, HapticTypes, const char*, const char*> cases[] = {
      {25, HapticTypes::Selection, "Vibrate", R"({"milliseconds":20})"},
      {26, HapticTypes::HeavyImpact, "VibrateOneShot", R"({"milliseconds":80,"amplitude":255})"},
      {33, HapticTypes::Failure, "VibrateWaveform",
       R"({"pattern":[0,40,20,40,20,80,20,20],"amplitudes":[0,120,0,120,0,255,0,40],"repeat":-1})"},
      {25, HapticTypes::Notice, "VibrateWaveform",
       R"({"pattern":[0,20,60,40],"amplitudes":[],"repeat":-1})"},
  };
  for (const auto& [apiLevel, type, call, arguments] : cases) {
    KitFixture kit;
    kit.Set("/standins/device/apiLevel", apiLevel);
    Vibration::Haptic(type);
    EXPECT_EQ(kit.Calls(std::string("vibrator.") + call).at(0).Dump(), arguments);
  }
}

TEST(VibrationEvent, StopsVibratingWhenSwitchedOffButStillCancels) {
  KitFixture kit;
  auto& vibration = kit.AddComponent<VibrationEvent, VibrationHandler>("Vibration");
  vibration.Vibrate(10);
  kit.Start();
  vibration.Vibrate(20);
  vibration.enabled = false;
  vibration.Vibrate(30);
  vibration.Cancel();
  EXPECT_THAT(kit.Calls("vibrator.Vibrate"), ElementsAre(JsonObject{{"milliseconds", 20}}));
  EXPECT_THAT(kit.Calls("vibrator.Cancel"), SizeIs(1));
}

}  // namespace
}  // namespace BriskoSDK::test
