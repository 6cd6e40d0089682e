/*
 * Plays the bonus offers through the running game: the popup after a round, the mid-game try and
 * the welcome-back check. Remote settings go in through `Start()`, and backend replies or stored
 * values that matter from launch are set before it. A try reports back through a success and a
 * failure callback, which the tests count, while panels, logs and requests show what happened in
 * between. The handler keeps its counters from one try to the next.
 */
#include <optional>

#include "content/kit/kit.h"
#include "engine/scene/find.h"
#include "offers_fixture.h"
#include "sdk/device/push_controller.h"
#include "sdk/offers/bonus_panel_data.h"
#include "sdk/offers/ui_popup_mid_end_sessions_bonus_controller.h"
#include "sdk/ui/ui_game_event.h"

namespace BriskoSDK {
namespace {

using namespace hx;

class RewardBonusTest : public OffersTest {
 protected:
  // The action holds a reference, so the counter must outlive each popup or task that may still
  // call it.
  hx::Action Count(int& calls) {
    return [&calls] { ++calls; };
  }
  /// Asks for the bonus after a round, as the game does at its second chance.
  void OfferAfterRound() {
    // Without this the try is refused: under the default settings the counter must reach 1 first.
    Bonus().IncreaseEndGameIntersCounter(1);
    // A failed assertion here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(Bonus().TryShowEndGameRewardOffer(Count(successes), Count(failures)));
    app.Run("until '+150'");
  }
  static UIPopupMidEndSessionsBonusController& Popup() {
    // Dereferences what it finds, so call it only while the popup is open.
    return *Find<UIPopupMidEndSessionsBonusController>();
  }

  int successes = 0;
  int failures = 0;
};

TEST_F(RewardBonusTest, EveryNthChanceTriesTheBonusAndATryWithoutAnOfferStillCounts) {
  app.Run(R"(set /backend/offers [])");
  Start();
  EXPECT_FALSE(Bonus().TryShowEndGameRewardOffer(Count(successes), Count(failures)));
  Bonus().IncreaseEndGameIntersCounter(1);
  // True means that a try has begun, not that an offer was found; the failure comes later through
  // its callback.
  EXPECT_TRUE(Bonus().TryShowEndGameRewardOffer(Count(successes), Count(failures)));
  ASSERT_TRUE(app.WaitUntil([&] { return failures == 1; }));
  EXPECT_EQ(successes, 0);
  // The failed try has spent the chance, so the next call is refused until the counter rises
  // again.
  EXPECT_EQ(Handler()._endGameIntersCounter, 0);
  EXPECT_FALSE(Bonus().TryShowEndGameRewardOffer(Count(successes), Count(failures)));
  app.Run("expect-none panels PanelPopupMidEndSessionsBonus");
}

TEST_F(RewardBonusTest, ASwitchedOffMomentIsNeverOfferedAndADirectTryFailsAtOnce) {
  Start(
      R"({"midGameBonusEnabled": false, "midGameReplaceNthInter": 1, "endGameBonusEnabled": false})");
  EXPECT_FALSE(Bonus().TryShowMidGameBonusOffer(Count(successes), Count(failures)));
  EXPECT_FALSE(Bonus().TryShowEndGameRewardOffer(Count(successes), Count(failures)));
  // A value other than 0 makes the reset by the direct try visible.
  Handler()._midGameIntersCounter = 5;
  Handler().ShowMidGameBonus(Count(successes), Count(failures));
  // Read without waiting, so the callback ran within the call. The count of 1 also shows that the
  // two refusals above called nothing.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Handler()._midGameIntersCounter, 0);
}

TEST_F(RewardBonusTest, OnlyTheThreeKnownInterstitialsMayGuardTheRoundsBonus) {
  Start();
  Bonus().SetMidGameBonusRequiredInter(0);
  EXPECT_TRUE(
      app.log.Has("SetMidGameBonusRequiredInter: unsupported interstitial type to check: OTHER"));
  // 0 has a name to log, OTHER, while 7 has none and is logged as a number. Neither replaces the
  // MIDGAME setting.
  Bonus().SetMidGameBonusRequiredInter(7);
  EXPECT_TRUE(app.log.Has("unsupported interstitial type to check: 7"));
  EXPECT_EQ(Handler()._midGameInterToCheck, InterNames::MIDGAME);
  Bonus().SetMidGameBonusRequiredInter(2);
  EXPECT_EQ(Handler()._midGameInterToCheck, InterNames::STANDARD);
}

TEST_F(RewardBonusTest, AnOfferWithoutItsVideoEndsTheTryAsAFailure) {
  // The offer has coins but no video configuration, so it is the missing video that ends the try.
  app.Run(
      R"(set /backend/script {"get-user-offers": {"body": {"userOffers": [{"id": 5, "offerId": 1, "coinsToEarn": 10}]}}})");
  Start();
  Bonus().IncreaseEndGameIntersCounter(1);
  ASSERT_TRUE(Bonus().TryShowEndGameRewardOffer(Count(successes), Count(failures)));
  ASSERT_TRUE(app.WaitUntil([&] { return failures == 1; }));
  EXPECT_TRUE(
      app.log.Has("[RewardBonusHandler] CheckSessionsBonus: the offer has no rewarded video"));
  app.Run("expect-none panels PanelPopupMidEndSessionsBonus");

  // The welcome-back check answers no as well, so its caller is not left waiting.
  app.Run(
      R"(set /backend/script {"get-user-offers": {"body": {"userOffers": [{"id": 6, "offerId": 2, "coinsToEarn": 10}]}}})");
  // Stays empty until the callback runs, which tells an answer of no from no answer at all.
  std::optional<bool> shown;
  Bonus().CheckInactivityOffer([&shown](bool answer) { shown = answer; });
  ASSERT_TRUE(app.WaitUntil([&] { return shown.has_value(); }));
  EXPECT_FALSE(*shown);
  EXPECT_TRUE(
      app.log.Has("[RewardBonusHandler] CheckInactivityOffer: the offer has no inactivity"));
  app.Run("expect-none panels PanelPopupInactivityBonus");
}

TEST_F(RewardBonusTest, APopupOpenedWithTheComponentSwitchedOffStillClosesAndVetoesNothing) {
  Start(R"({"enabled": false})");
  ASSERT_FALSE(Bonus().GetHandler());
  // With no handler to fill the panel data, the test does it by hand; the 150 set below takes the
  // place of `{0}` and shows as "+150".
  UIPopupMidEndSessionsBonusPanelData offer;
  offer.title = "Nice Play!";
  offer.coinCounter = "+{0}";
  offer.closeDelay = 0;
  offer.OnCancelCallback = Count(failures);
  offer.coinAmount->SetValue(150);
  content::UiEvents().OpenPanel(std::move(offer));
  app.Run("until '+150'\nexpect panels PanelPopupMidEndSessionsBonus");
  EXPECT_TRUE(Popup().IsCanShowAds());
  app.Run("wait 0.5\ntap Close\ngone 'Nice Play!'");
  EXPECT_EQ(failures, 1);
  app.Run("expect-none panels PanelPopupMidEndSessionsBonus");
}

TEST_F(RewardBonusTest, AClaimClosesItsOwnPopupAndNotOneOpenedOverIt) {
  Start();
  OfferAfterRound();
  app.Run("wait 3.5\ntap Claim\nuntil 'Reward earned!'");
  // Opened while the claim's video is still up, so this panel is on top when the claim finishes
  // and closes its popup.
  content::UiEvents().OpenPanel("PanelCoinBooster");
  app.Run("tap AdClose\ngone 'Nice Play!'\nexpect panels PanelCoinBooster");
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_FALSE(Handler().IsPopupOpened);
}

TEST_F(RewardBonusTest, TheExpiryCountdownGoesOnThroughAClaim) {
  // The settings are named for the mid-game bonus, yet they also govern the popup after a round,
  // which this test opens.
  Start(R"({"midGameExpirityTimerEnabled": true, "midGameExpirityTime": 5})");
  OfferAfterRound();
  app.Run("until 'Offer will expire in 00m:05s'\nwait 1\ntap Claim\nuntil 'Reward earned!'");
  // Game time stands still while the video plays; a slow payment keeps the popup open after it.
  app.Run(R"(set /backend/script {"update-user-offer-state": {"stall": true}})");
  app.Run("tap AdClose\nwait 0.1");
  ASSERT_TRUE(Popup().TimeToExpire());
  // Copied now, since the popup's own value goes on falling during the wait.
  const float atClose = *Popup().TimeToExpire();
  app.Wait(1);
  ASSERT_TRUE(Popup().TimeToExpire());
  EXPECT_NEAR(*Popup().TimeToExpire(), atClose - 1, 0.05f);

  // Running out while the payment is under way leaves the offer to the payment's answer.
  app.Run("wait 4\nuntil 'Offer will expire in 00m:00s'");
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(Requests("DISMISS"), 0);
  // Clearing the script ends the stall: the payment goes through, the popup closes and the 150
  // coins arrive as a success, although the countdown had reached zero.
  app.Run("set /backend/script {}\ngone 'Nice Play!'\nexpect-stored BriskoSDK_CoinBalance \"150\"");
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(Requests("DISMISS"), 0);
}

TEST_F(RewardBonusTest, TheCloseButtonWaitsForItsDelay) {
  Start(R"({"midGamePopupCloseDelay": 2})");
  OfferAfterRound();
  EXPECT_FALSE(Popup().IsCloseButtonShown());
  // Just past the 2 s delay, so the button must have appeared by now.
  app.Wait(2.2);
  EXPECT_TRUE(Popup().IsCloseButtonShown());
  app.Run("wait 0.5\ntap Close\ngone 'Nice Play!'");
  EXPECT_EQ(failures, 1);
  // A second tap during the dismissal starts none.
  EXPECT_EQ(Requests("DISMISS"), 1);
}

TEST(BonusPopupCountdown, RoundsBeforeItSplitsMinutesAndSeconds) {
  // 59.6 is the telling case: rounded first it is 60 s, or "01m:00s", while splitting first and
  // rounding the seconds afterwards would give "00m:60s".
  const std::pair<float, const char*> kCases[] = {
      {20, "00m:20s"}, {90, "01m:30s"}, {59, "00m:59s"}, {59.6f, "01m:00s"}, {0.2f, "00m:00s"}};
  for (const auto& [seconds, text] : kCases) {
    EXPECT_EQ(UIPopupMidEndSessionsBonusController::FormatTimeLeft(seconds), text) << seconds;
  }
}

TEST_F(RewardBonusTest, AnUnreadableSessionTimeIsDroppedAndAReminderCanStandAlone) {
  // Stored before the launch, because the session time is parsed while the game starts.
  app.Run("store LastSessionTime \"yesterday\"");
  Start(R"({"inactivityDelay2": 0, "inactivityDelay3": -1})");
  EXPECT_TRUE(app.log.Has("[RewardBonusHandler] Error parsing last session time"));
  app.Run("expect-none panels PanelPopupInactivityBonus");

  // Set directly, so that the reminder does not depend on an offer from the backend. With the
  // other two delays at 0 and -1, a single bonus notification is expected.
  Handler()._hasInactivityOffer = true;
  PushController::RescheduleNotifications();
  app.Run("wait 0.1\nexpect-count calls 1 notifications.Schedule*Bonus Reward");
}

}  // namespace
}  // namespace BriskoSDK
