/*
 * Launches the app with one notification policy, hands messages to the service and reads the
 * notification panel as time passes. The waits add up: a call of ShownAfter goes on from the
 * moment where the last one ended, so an expected text belongs to one point on the test's whole
 * timeline. Messages of one poll queue up and are shown in turn, while the sum and total policies
 * let a later balance change a notification that is already there. Drags and taps are sent to the
 * panel by its object name.
 */
#include "engine/audio/audio.h"
#include "messages.h"
#include "meta/notifications/ui_notification_controller.h"
#include "sdk/ui/ui_manager.h"

namespace BriskoSDK {
namespace {

using namespace hx;

class NotificationTest : public MetaTest {
 protected:
  void StartWith(const char* policy = "enabled") {
    Start(fmt::format(R"({{"IsNotificationsEnabled": true, "{}": true}})", policy));
  }
  static UINotificationController& View() { return The<UINotificationController>(); }
  // An empty string means that the panel is closed; the label is not read then.
  std::string Shown() { return IsOpen("PanelBKNotification") ? View()._textLabel->Text() : ""; }
  std::string ShownAfter(double seconds) {
    app.Wait(seconds);
    return Shown();
  }
  /// In canvas units, which are half a pixel.
  void DragUp(int units) { Run(fmt::format("drag Notification 0 {}", units / 2)); }
};

TEST_F(NotificationTest, TheyShowOneAfterAnotherEachForItsOwnTimeAndInItsColours) {
  StartWith();
  InGameMessage slow = PlainMessage("slow");
  slow.mutable_countdown_timer()->set_value(5);
  slow.mutable_background_color()->set_value("#f00");
  slow.mutable_text_color()->set_value("no colour");
  Poll({slow, BalanceMessage("a", 20000, 12345), BalanceMessage("b", 143456, 123456)});

  // The countdown of 5 seconds replaces the usual time, so the first is still up at 4.9. The
  // unreadable text colour falls back to black without spoiling the background colour.
  EXPECT_EQ(ShownAfter(4.9), "slow");
  EXPECT_EQ(View()._backgroundImage->GetColor(), Color::Hex(0xFF0000));
  EXPECT_EQ(View()._textLabel->GetColor(), kBlack);
  // At 7.2 seconds the second is up, at 9.5 the third, and by 10.3 the panel has closed. {Coins}
  // stays as written under this policy, and 123,456 is shortened where 12,345 is not.
  EXPECT_EQ(ShownAfter(2.3), "12,345 of {Coins}");
  EXPECT_EQ(ShownAfter(2.3), "123K of {Coins}");
  EXPECT_EQ(ShownAfter(0.8), "");
  EXPECT_EQ(Audio::CountPlays("Notification"), 3);
  EXPECT_TRUE(IsOpen("PanelWidget"));
}

TEST_F(NotificationTest, TheRunningSumBelongsToItsNotificationAndRestartsItsTime) {
  StartWith("IsSumBalanceUpdateNotificationEnabled");
  Poll({PlainMessage("first"), BalanceMessage("a", 100, 100), BalanceMessage("b", 150, 50)});
  EXPECT_EQ(ShownAfter(4), "100 of {Coins}");
  // The 25 joins the 100 on display, not the 50 still waiting, which later appears unchanged. It
  // also restarts the display time, so 125 is still up 1.9 seconds later.
  Poll({BalanceMessage("c", 175, 25)});
  EXPECT_EQ(ShownAfter(1.9), "125 of {Coins}");
  EXPECT_EQ(ShownAfter(1), "50 of {Coins}");
}

TEST_F(NotificationTest, TheTotalIsRewrittenEvenWhileTheIconLoads) {
  Run(R"(set /backend/script {"coin.svg": {"delaySeconds": 1}})");
  StartWith("IsShowTotalBalanceUpdateOnly");
  InGameMessage first = BalanceMessage("a", 100, 100);
  first.mutable_icon_image()->set_value(Service().debugMessageIconUrl);
  Poll({first, BalanceMessage("b", 1500, 1400)});
  // The icon takes a second, and the panel stays closed until it is there. By then the second
  // message has replaced both numbers, so 100 of 100 is never seen.
  EXPECT_EQ(ShownAfter(0.5), "");
  EXPECT_EQ(ShownAfter(1), "1.40K of 1.50K");
  EXPECT_NE(View()._iconImage->GetSprite(), View()._defaultIcon);
  EXPECT_EQ(ShownAfter(3), "");

  first.set_id("c");
  Poll({first});
  // The icon is already loaded, so the panel opens without a wait and no second request is made.
  EXPECT_EQ(Shown(), "100 of 100");
  EXPECT_EQ(Count("requests", "coin.svg"), 1);
}

TEST_F(NotificationTest, AnIconThatNeverComesOnlyDelaysTheNotification) {
  Run(R"(set /backend/script {"coin.svg": {"stall": true}})");
  StartWith();
  InGameMessage message = PlainMessage("late");
  message.mutable_icon_image()->set_value(Service().debugMessageIconUrl);
  Poll({message});
  // The wait for the icon is bounded: within 6 seconds the message is shown with the default icon.
  EXPECT_EQ(ShownAfter(6), "late");
  EXPECT_EQ(View()._iconImage->GetSprite(), View()._defaultIcon);
  EXPECT_TRUE(app.log.Has("Failed to load icon from URL: http"));
}

TEST_F(NotificationTest, OneArrivingInTheFrameOfADismissalOverwritesNothing) {
  StartWith();
  Poll({PlainMessage("one"), PlainMessage("two")});
  StartTask(nullptr, [&]() -> Routine {
    // After the slide-out's routine has started, so as to run behind it in the frame.
    co_await Seconds{2.1};
    // The inner routine waits for the panel to go inactive and polls in that very frame, when
    // "two" is due but not yet shown. "three" must queue behind it.
    StartTask(nullptr, []() -> Routine {
      co_await Until([] { return !View().Owner().IsActive(); });
      Poll({PlainMessage("three")});
    });
  });
  EXPECT_EQ(ShownAfter(3), "two");
  EXPECT_EQ(ShownAfter(2.3), "three");
}

TEST_F(NotificationTest, ClosedByAnotherInMidSlideTheNextStillComesToItsPlace) {
  StartWith();
  Poll({PlainMessage("one"), PlainMessage("two")});
  app.Wait(2.15);
  // Proves that the panel is caught halfway out, so that the next one has to reset the position.
  ASSERT_GT(View()._notificationRect->AnchoredPosition().y, 50);
  The<UIManager>().HidePanel("", false);
  EXPECT_EQ(ShownAfter(1), "two");
  EXPECT_EQ(View()._notificationRect->AnchoredPosition().y, 0);
}

TEST_F(NotificationTest, AFlickDismissesAShortDragReturnsAndATapOpensTheApp) {
  StartWith();
  Poll({PlainMessage("one"), PlainMessage("two")});
  // Too short to dismiss: 80 units spring back, while the 120 below are enough. A downward drag
  // does not move the panel at all.
  DragUp(80);
  EXPECT_EQ(ShownAfter(1.8), "one");
  EXPECT_EQ(View()._notificationRect->AnchoredPosition().y, 0);
  DragUp(-200);
  EXPECT_EQ(View()._notificationRect->AnchoredPosition().y, 0);
  DragUp(120);
  EXPECT_EQ(ShownAfter(0.5), "two");
  EXPECT_EQ(Count("calls", "StartActivity"), 0);

  View()._isSwipeEnabled = false;
  // With swiping off, the same 120 units leave "two" in place for the tap, which opens the app and
  // closes the panel.
  DragUp(120);
  Run("tap Notification");
  EXPECT_EQ(ShownAfter(0.5), "");
  EXPECT_EQ(Count("calls", "StartActivity"), 1);
  Run(R"(expect calls meta_coin_balance_update_tapped*"messages_visible":"True"
         expect requests meta_coin_balance_update_tapped*"messages_visible":true)");
}

}  // namespace
}  // namespace BriskoSDK
