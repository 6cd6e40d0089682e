/*
 * Checks the coin booster's timing, its effect on coins, what it stores and reports, and the panel
 * and icon that follow it. Tests start the service with a configuration, start boosts directly and
 * let the app's time pass. Panel and icon are then compared with the time that remains, and
 * backend requests are counted to see which starts and ends were reported.
 */
#include "messages.h"
#include "meta/booster/coin_booster_icon.h"
#include "meta/booster/ui_panel_coin_booster.h"
#include "sdk/ui/ui_game_event.h"

namespace BriskoSDK {
namespace {

using namespace hx;

class BoosterTest : public MetaTest {
 protected:
  static CoinBooster& Booster() { return *Service().GetCoinBooster(); }
  static UIPanelCoinBooster& Panel() { return The<UIPanelCoinBooster>(); }
  static void OpenPanel() { Assets::Find<UIGameEvent>()->OpenPanel(UIPanelCoinBoosterPanelData()); }
};

TEST_F(BoosterTest, StartsStackAndEachIsReported) {
  Start(R"({"CoinBoosterMultiplier": 1.5})");
  std::string heard;
  Booster().OnBoostStateChanged.Add(
      [&](auto state) { heard += state == CoinBooster::BoostState::Active ? "+" : "-"; });
  // Nothing is running yet, so this must report nothing: the first sign heard is a plus.
  Booster().StopBoost();
  Booster().StartBoost();
  app.Wait(5.5);
  Booster().StartBoost();
  EXPECT_FLOAT_EQ(Booster().RemainingBoostTime(), 31);
  // Halves go to the even number: 5 coins make 7.5 and give 8, while 3 make 4.5 and give 4.
  EXPECT_EQ(Booster().CalculateBoostedCoins(5), 8);
  EXPECT_EQ(Booster().CalculateBoostedCoins(3), 4);

  app.Wait(30.8);
  EXPECT_TRUE(Booster().IsBoostActive());
  app.Wait(1.5);
  EXPECT_EQ(heard, "+++--");
  EXPECT_EQ(Booster().CalculateBoostedCoins(5), 5);
  EXPECT_FALSE(Stored::Has("CoinBooster_EndTime"));
  EXPECT_EQ(Count("requests", "coinsBoosterSessionStart"), 2);
  EXPECT_EQ(Count("requests", "coinsBoosterSessionFinish"), 1);
}

TEST_F(BoosterTest, AStoredBoostThatIsOverOrUnreadableIsDroppedSilently) {
  for (const char* end : {R"("01/01/2001 10:00:00")", R"("soon")", "null"}) {
    // The values are stored between the restart and Start, so that the service finds them as if
    // left by an earlier session.
    Run(fmt::format("restart\nstore CoinBooster_IsActive 1\nstore CoinBooster_EndTime {}", end));
    Start();
    EXPECT_FALSE(Booster().IsBoostActive()) << end;
    EXPECT_FALSE(Stored::Has("CoinBooster_IsActive")) << end;
    EXPECT_EQ(Count("requests", "coinsBoosterSessionFinish"), 0);
  }
}

TEST_F(BoosterTest, ThePanelClosesItselfAndNotANotificationOnTopOfIt) {
  Start(R"({"IsNotificationsEnabled": true})");
  OpenPanel();
  const size_t listeners = Booster().OnBoostStateChanged.Count();
  OpenPanel();
  // Opening an open panel again must not subscribe it a second time, or each change would reach it
  // twice.
  EXPECT_EQ(Booster().OnBoostStateChanged.Count(), listeners);
  app.Wait(2.9);
  EXPECT_FALSE(Panel()._btnClose->IsActive());
  app.Wait(0.2);
  EXPECT_TRUE(Panel()._btnClose->IsActive());

  Booster().StartBoost();
  EXPECT_FLOAT_EQ(Panel()._iconObject->LocalScale().x, 3.3f);
  app.Wait(2);
  Poll({PlainMessage("news")});
  // The panel closes about three seconds after the boost starts, here 3.2, when the notification
  // is already on top. It has to close itself by name and not whatever panel is uppermost.
  app.Wait(1.2);
  EXPECT_FALSE(IsOpen("PanelCoinBooster"));
  EXPECT_TRUE(IsOpen("PanelBKNotification"));

  OpenPanel();
  EXPECT_FALSE(Panel()._btnClose->IsActive());
  app.Wait(3.1);
  EXPECT_FALSE(IsOpen("PanelCoinBooster"));

  // Without an ad service a click must simply do nothing harmful; the test passes if the call
  // returns.
  Panel()._adService = nullptr;
  Panel().OnButtonClick();
}

TEST_F(BoosterTest, TheIconBlinksThroughItsLastSecondsUnlessTimeIsAdded) {
  EXPECT_EQ(CoinBoosterIcon::FormatTime(3725), "01:02:05");
  // 90000 seconds are 25 hours, and the hours start again at 24, which leaves 01:00:00.
  EXPECT_EQ(CoinBoosterIcon::FormatTime(90000), "01:00:00");

  // 0.1 minutes are 6 seconds. At 5.5 left the text is still solid, at 4.5 it blinks, and the
  // second start adds enough time to end the blinking.
  Start(R"({"CoinBoosterDurationMinutes": 0.1})");
  OpenPanel();
  const Label& text = *The<CoinBoosterIcon>()._text;
  EXPECT_EQ(text.Text(), "Boost coins");
  app.Wait(0.1);
  Booster().StartBoost();
  app.Wait(0.5);
  EXPECT_EQ(text.GetColor().a, 1);
  app.Wait(1);
  EXPECT_EQ(text.Text(), "00:00:05");
  EXPECT_LT(text.GetColor().a, 0.2f);
  Booster().StartBoost();
  app.Wait(0.3);
  EXPECT_EQ(text.GetColor().a, 1);
}

}  // namespace
}  // namespace BriskoSDK
