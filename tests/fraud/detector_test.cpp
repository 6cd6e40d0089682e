/*
 * Runs the whole app with a scripted phone and checks when the detector becomes suspicious, what
 * its popup and its ad gate do, and what is sent. Start() sets motion and remote settings and
 * waits for the title screen; tests that need stored values or another screen size before the
 * launch set them first. After that, taps and waits produce the rhythm of presses that the
 * detector judges. The results are read from its debug info, the app's log and the recorded SDK
 * calls.
 */
#include <set>

#include <gmock/gmock.h>

#include "ads/ad_service.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/storage/stored.h"
#include "engine/ui/button.h"
#include "fraud/fraud_detector_ads_manager.h"
#include "fraud/fraud_detector_analytics.h"
#include "fraud/fraud_detector_button_spawner.h"
#include "fraud/fraud_detector_handler.h"
#include "fraud/fraud_detector_persistence.h"
#include "fraud/gyro_heartbeat.h"
#include "fraud/ui_panel_fraud_checker_controller.h"
#include "sdk/core/brisko_meta.h"
#include "support/test_app.h"

namespace BriskoSDK {

using namespace hx;

namespace {

class FraudTest : public testing::Test {
 protected:
  /// Launches with a phone lying still and `remote` as the detector's remote JSON.
  void Start(const std::string& remote = "{}") {
    // The lines run in order, so motion and settings are in place before the wait for the title
    // screen, which is given 30 seconds.
    app.Run("set /standins/motion/state \"still\"\nset /remoteConfig/FraudDetector " +
            Json::Parse(remote).Dump() + "\nuntil 'TAP TO PLAY' 30");
  }
  // Needs a launched app: before Start() there may be no handler to dereference.
  static FraudDetectorHandler& Detector() {
    return *BriskoMeta::Existing()->GetHandler<FraudDetectorHandler>();
  }
  /// Taps beside everything, `count` times, `gap` seconds apart.
  void Tap(int count, double gap) {
    for (int i = 0; i < count; ++i) app.Run("tap-at 0.97 0.3\nwait " + std::to_string(gap));
  }
  // Counts the recorded calls whose JSON contains the pattern, each once however often it occurs
  // there. The record covers the whole run, so a test for new calls must subtract an earlier
  // count.
  int CountCalls(const std::string& pattern) {
    int count = 0;
    const Json calls = app.Dump("calls");
    for (const Json& call : calls.AsArray()) {
      count += call.Dump().find(pattern) != std::string::npos;
    }
    return count;
  }

  test::TestApp app;
};

}  // namespace

TEST_F(FraudTest, StoredBlockTimesReadInEitherFormOrNotAtAll) {
  Start();
  // Made before the values are stored, so each question must read the store afresh.
  const FraudDetectorPersistence persistence;
  const DateTime instant = DateTime::FromUnixSeconds(1'700'000'000);
  const struct {
    const char* text;
    // The long number counts steps of 100 nanoseconds since the year 1; the dated forms name the
    // same instant, one of them with an offset of an hour. Text that is no date, negative or too
    // large for 64 bits reads as the earliest date.
    DateTime expected;
  } cases[] = {
      {"", DateTime::Min()},
      {"638355968000000000", instant},
      {"2023-11-14T22:13:20.0000000Z", instant},
      {"2023-11-14T23:13:20+01:00", instant},
      {"tomorrow", DateTime::Min()},
      {"-5", DateTime::Min()},
      {"99999999999999999999", DateTime::Min()},
  };
  for (const auto& [text, expected] : cases) {
    Stored::SetString("ClBlockDT", text);
    EXPECT_EQ(persistence.BlockedTime(), expected) << text;
  }

  // Only a stored 1 means blocked, not just any value other than 0.
  for (const auto& [stored, isBlocked] : {std::pair{1, true}, {2, false}, {0, false}}) {
    Stored::SetInt("isClBlock", stored);
    EXPECT_EQ(persistence.IsBlocked(), isBlocked) << stored;
  }
}

TEST_F(FraudTest, AFreshInstallationStartsUnblockedAndIdle) {
  Start();
  const FraudDetectorDebugInfo info = Detector().GetDebugInfo();
  EXPECT_TRUE(info.IsInitialized);
  EXPECT_FALSE(info.IsBlocked || info.IsBlockerEnabled || info.IsPopupPending);
  EXPECT_EQ(info.FraudCaseId, "");
  EXPECT_EQ(info.AccumulatedNoMotionTime, 0);
  EXPECT_FALSE(app.log.Has("LegacyGyroDetection"));
}

TEST_F(FraudTest, OnlyTwoShortGapsInARowMakeTheRhythmSuspicious) {
  Start(R"({"automationDetectionTimeSeconds": 20})");
  app.Wait(20);
  // Two taps make one gap. The wait after the second belongs to the gap before the next tap, so
  // the call below completes a second gap of 5 s.
  Tap(2, 5);
  EXPECT_FALSE(Detector().IsBlockerEnabled());
  Tap(1, 3);  // one gap of 5 s is still the previous one
  EXPECT_FALSE(Detector().IsBlockerEnabled());
  // The test repeats every 4 s while the phone lies still.
  Tap(5, 1);
  // Five taps with a second after each last 5 seconds, long enough for one of the repeated tests
  // to fall among the short gaps.
  EXPECT_TRUE(Detector().IsBlockerEnabled());
  EXPECT_TRUE(Detector().IsPopupPending());
  // Without the automatic check it waits for the next start, and ads go on.
  EXPECT_EQ(CountCalls("automation_check_triggered"), 0);
  EXPECT_TRUE(BriskoMeta::GetServiceStatic<AdService>()->IsAdsAllowed(AdService::AdType::Banner));
}

TEST_F(FraudTest, ANoMotionTimeCarriedOverOwesACheckBeforeAnyTouch) {
  // Must be stored before the launch, as the detector is expected to pick up the earlier time when
  // it starts.
  app.Run("store AccumNoMotionTime 700.5");
  Start();
  app.Wait(1);
  EXPECT_TRUE(Detector().IsPopupPending());
}

TEST_F(FraudTest, WaitingCallbacksAreCalledOnceWhenMotionEndsTheCheck) {
  Start(R"({"automationDetectionTimeSeconds": 5, "isAutomaticCheckEnabled": true})");
  app.Wait(5);
  Tap(6, 1);
  // The callbacks below wait only while a check is running; without one they would be answered at
  // once and the test would prove nothing.
  ASSERT_TRUE(Detector().GetDebugInfo().IsCheckingBlocked);

  std::vector<std::string> heard;
  Detector().DoCheck([&](bool passed) {
    heard.push_back(passed ? "first passed" : "first failed");
    // Asked again from inside the answer: no check is owed any more.
    Detector().DoCheck(
        [&](bool again) { heard.push_back(again ? "again passed" : "again failed"); });
  });
  const auto second = [&](bool passed) {
    heard.push_back(passed ? "second passed" : "second failed");
  };
  Detector().DoCheck(second);
  app.Run("set /standins/motion/state \"moving\"\nwait 1");
  // The check is over before the first answer goes out, so the question asked inside it is
  // answered on the spot, ahead of the second callback. Each is heard once although the list is in
  // use when DoCheck is called again.
  EXPECT_THAT(heard, testing::ElementsAre("first passed", "again passed", "second passed"));
  EXPECT_FALSE(Detector().GetDebugInfo().IsCheckingBlocked);
  app.Run("expect-none panels PanelFraudChecker");
}

TEST_F(FraudTest, TheButtonsKeepOutOfTheRowAndColumnOfTheLastPresses) {
  Start(R"({"automationDetectionTimeSeconds": 5, "isAutomaticCheckEnabled": true})");
  app.Wait(5);
  for (int i = 0; i < 6; ++i) app.Run("tap-at 0.3 0.45\nwait 1");
  ASSERT_TRUE(Detector().GetDebugInfo().IsCheckingBlocked);
  app.Run("until \"I'm here\" 5");

  const Vec2 screen = Screen::Current().Size();
  const Vec2 pressed = Detector().Inputs().back();
  // The height of 0.45 is off the middle on purpose of the comparison: counted from the wrong edge
  // it would read 0.55. This proves that presses and button positions share one coordinate system
  // before they are compared below.
  EXPECT_NEAR(pressed.y / screen.y, 0.45, 0.01);
  const Ref<UIPanelFraudCheckerController> popup = Find<UIPanelFraudCheckerController>();
  ASSERT_TRUE(popup);
  // Places are drawn at random, so one good draw would prove little; ten rounds of both buttons
  // make a lucky pass unlikely.
  for (int placing = 0; placing < 10; ++placing) {
    for (const Ref<Button>& button : {popup->_correctButton, popup->_wrongButton}) {
      Object& area = *button->Owner().Parent();  // each placement draws anew
      area.SetActive(false);
      area.SetActive(true);
      // The distance between the button's own origin and the press, as a share of the screen in
      // each direction. Both shares must reach 0.05, since a button may share neither row nor
      // column with the press.
      const Vec2 apart = glm::abs(button->Rectangle().LocalToScreen(Vec2(0)) - pressed) / screen;
      EXPECT_GE(apart.x, 0.05f) << area.Name();
      EXPECT_GE(apart.y, 0.05f) << area.Name();
    }
  }
}

TEST_F(FraudTest, ANewScreenSizeKeepsTheButtonsWhereTheyCanBeTapped) {
  app.Run("size 1280x720");
  Start(R"({"automationDetectionTimeSeconds": 5, "isAutomaticCheckEnabled": true})");
  app.Wait(5);
  for (int i = 0; i < 6; ++i) app.Run("tap-at 0.3 0.45\nwait 1");
  // The popup opens in landscape and then meets two other shapes of screen, with time after each
  // to settle. The tap works only if the button is still within reach, and the popup must then go.
  app.Run(R"(until "I'm here" 5
             size 540x960
             wait 0.5
             size 480x640
             wait 0.5
             tap "I'm here"
             gone "I'm here" 3)");
  EXPECT_EQ(CountCalls("automation_blocker_true_input"), 1);
}

TEST_F(FraudTest, TheEventCapSendsOneFalseAnswerFewer) {
  Start();
  // An answer is sent while its number is below the cap: with 3, the first and second go out. A
  // cap of 1 therefore sends nothing, like 0, and -1 sets no limit.
  for (const auto& [cap, sent] : {std::pair{3, 2}, {-1, 5}, {0, 0}, {1, 0}}) {
    const FraudDetectorAnalytics analytics(cap);
    const int before = CountCalls("automation_blocker_false_input");
    for (int count = 1; count <= 5; ++count) {
      // The analytics read the number of the answer from the store, so the test sets it in place
      // of the popup.
      Stored::SetInt("ClBCounter", count);
      analytics.LogFalseInputEvent();
    }
    EXPECT_EQ(CountCalls("automation_blocker_false_input") - before, sent) << cap;
  }
}

TEST_F(FraudTest, TheAdGateFindsAnAdServiceThatStartedLater) {
  bool isBlocked = true;
  // Made before the launch, when there is no ad service yet. It keeps the question rather than an
  // answer, so later changes of isBlocked count at once.
  FraudDetectorAdsManager gate([&isBlocked] { return isBlocked; });
  Start();
  AdService& ads = *BriskoMeta::GetServiceStatic<AdService>();
  EXPECT_TRUE(ads.IsAdsAllowed(AdService::AdType::Interstitial));

  gate.EnableAds(false);
  EXPECT_FALSE(ads.IsAdsAllowed(AdService::AdType::Interstitial));
  isBlocked = false;
  // Ads are still switched off at the gate, but it refuses them only while the answer to its
  // question is yes.
  EXPECT_TRUE(ads.IsAdsAllowed(AdService::AdType::Rewarded));
  gate.EnableAds(false);  // subscribes once
  // Blocked again, so that the permission below can come only from Cleanup() having removed the
  // gate.
  isBlocked = true;
  gate.Cleanup();
  EXPECT_TRUE(ads.IsAdsAllowed(AdService::AdType::Interstitial));
}

TEST_F(FraudTest, APopupWiredBadlyLogsAndNeitherCrashes) {
  Start();
  Object& object = Object::Create("Popup");
  auto& controller = object.Add<UIPanelFraudCheckerController>();
  controller._correctButton = UiRect::Of(object).AddChild("Correct").Add<Button>();
  controller._wrongButton = UiRect::Of(object).AddChild("Wrong").Add<Button>();
  // The panel data carries no result callback and the controller no countdown label, so both the
  // countdown and the click meet something missing.
  controller.Init(std::make_shared<UIPanelFraudCheckerController::UIPanelFraudCheckerPanelData>());
  app.Wait(3.5);
  controller._correctButton->onClick.Raise();
  EXPECT_TRUE(app.log.Has("countdown label is missing"));
  EXPECT_TRUE(app.log.Has("result callback is missing"));

  Object& area = Object::Create("Area");
  auto& spawner = UiRect::Of(area).Add<FraudDetectorButtonSpawner>();
  spawner._noSpawnAreas = {nullptr};
  spawner._transformButton = UiRect::Of(area).AddChild("Button");
  // Switching the area off and on makes the spawner place its button again, now with the fields
  // set above.
  area.SetActive(false);
  area.SetActive(true);
  EXPECT_TRUE(app.log.Has("A no-spawn area is missing"));
  spawner._transformButton = nullptr;
  area.SetActive(false);
  area.SetActive(true);
  EXPECT_TRUE(app.log.Has("The button is missing"));
}

TEST_F(FraudTest, AHeartbeatFrequencyOfZeroBeatsEverySecond) {
  app.Run(R"(set /remoteConfig/GyroHeartbeat {"frequencyHeartbeatSeconds": 0}
             until 'TAP TO PLAY' 30)");
  // The first beat may take a while. Waiting for it here also makes sure that the optional time
  // read in the loop holds a value.
  ASSERT_TRUE(
      app.WaitUntil([] { return GyroHeartbeatHandler::LastHeartbeatSentAt().has_value(); }, 12));
  std::set<DateTime> beats;
  for (int second = 0; second < 5; ++second) {
    app.Wait(1);
    beats.insert(*GyroHeartbeatHandler::LastHeartbeatSentAt());
  }
  // The set keeps distinct times only, so five entries mean a new beat in each of the five
  // seconds.
  EXPECT_EQ(beats.size(), 5);
}

TEST_F(FraudTest, WithTheDetectorSwitchedOffTheHeartbeatRunsButSendsNothing) {
  app.Run(R"(set /remoteConfig/FraudDetector {"enabled": false}
             until 'TAP TO PLAY' 30
             wait 25)");
  EXPECT_FALSE(GyroHeartbeatHandler::LastHeartbeatSentAt());
  const Ref<GyroHeartbeatHandler> heartbeat =
      BriskoMeta::Existing()->GetHandler<GyroHeartbeatHandler>();
  ASSERT_TRUE(heartbeat);
  // A next beat is still scheduled, which shows that the handler runs and that the empty time
  // above is not for want of a start.
  EXPECT_TRUE(heartbeat->GetSecondsUntilNextHeartbeat().has_value());
}

}  // namespace BriskoSDK
