/*
 * Plays the coin booster inside the whole game: the offer popup, its video, the running booster,
 * the draggable button and the notice of its end. Tests mix driver scripts, which let time pass,
 * with direct calls into the popups and the handler. The game must have booted before Root,
 * Handler or Ads are used, and settings that steer the boot are made ahead of it. The first two
 * tests need no game and check parsing, texts and times alone.
 */
#include <gmock/gmock.h>

#include "ads/ad_service.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_rect.h"
#include "sdk/core/brisko_meta.h"
#include "studio/bridge/game_helper.h"
#include "studio/zolmeta/coin_booster_button.h"
#include "studio/zolmeta/coin_booster_confirmation_popup.h"
#include "studio/zolmeta/coin_booster_popup.h"
#include "studio/zolmeta/draggable.h"
#include "studio/zolmeta/notifications_popup.h"
#include "studio/zolmeta/swipe_to_close.h"
#include "studio/zolmeta/zolmeta.h"
#include "support/test_app.h"

namespace TarsenSDK::Zolmeta {
namespace {

using namespace hx;
using BriskoSDK::AdType;

class CoinBoosterTest : public testing::Test {
 protected:
  // Asserts that the booster is on, so a test that wants it off boots by hand instead.
  void Start() {
    app.Run("until 'TAP TO PLAY' 30\nwait 3");
    ASSERT_TRUE(Handler().IsOn());
  }
  static Zolmeta& Root() { return *Zolmeta::instance(); }
  static CoinBoosterHandler& Handler() { return *Root().CoinBoosterHandler(); }
  static BriskoSDK::AdService& Ads() {
    return *BriskoSDK::BriskoMeta::GetServiceStatic<BriskoSDK::AdService>();
  }

  test::TestApp app;
};

TEST(CoinBoosterParameters, ArePopupTimeThenDurationAndBothMustBeAboveZero) {
  struct Case {
    const char* text;
    int popUpTime, duration;
  };
  // Empty text is no error and leaves both at -1. Zeros are stored as they stand, spaces are
  // trimmed and a third entry is ignored.
  for (const Case& expected : {Case{"5,300", 5, 300}, Case{"", -1, -1}, Case{"0,300", 0, 300},
                               Case{"5,0", 5, 0}, Case{" 7 , 90 ,1", 7, 90}}) {
    CoinBoosterHandler handler;
    handler.ApplyParameters(expected.text);
    EXPECT_EQ(handler.BoosterPopUpTime, expected.popUpTime) << expected.text;
    EXPECT_EQ(handler.BoosterDuration, expected.duration) << expected.text;
  }
  // The message must match in full. 2147483648 is one above the largest int, and "5,,300" fails on
  // its empty second entry rather than moving on to 300.
  const std::pair<const char*, const char*> kBroken[] = {
      {"5", "two numbers are needed"},
      {"a,300", "\"a\" is not a whole number"},
      {"5,3.5", "\"3.5\" is not a whole number"},
      {"5,,300", "\"\" is not a whole number"},
      {"5,2147483648", "\"2147483648\" is out of range"},
      {"-99999999999999999999,5", "\"-99999999999999999999\" is out of range"},
  };
  for (const auto& [broken, reason] : kBroken) {
    CoinBoosterHandler handler;
    EXPECT_THAT([&] { handler.ApplyParameters(broken); },
                testing::ThrowsMessage<std::invalid_argument>(reason))
        << broken;
  }
}

TEST(CoinBoosterTimes, ReadAsTheButtonAndThePopupsShowThem) {
  // Times are cut, not rounded: 75.4 s is 1:15 and 9.9 s is 0:09. Durations told in minutes lose
  // their odd seconds, as 90 s does.
  EXPECT_EQ(CoinBoosterButton::FormatTimeLeft(75.4f), "1:15");
  EXPECT_EQ(CoinBoosterButton::FormatTimeLeft(9.9f), "0:09");
  EXPECT_EQ(CoinBoosterConfirmationPopup::FormatTimeLeft(300), "5:00");
  EXPECT_EQ(CoinBoosterPopup::DescribeDuration(300), "5 minutes");
  EXPECT_EQ(CoinBoosterPopup::DescribeDuration(90), "1 minutes");
  EXPECT_EQ(CoinBoosterPopup::DescribeDuration(45), "45 seconds");
  EXPECT_EQ(CoinBoosterPopup::DescribeDuration(5), "05 seconds");

  CoinBoosterData booster{._startTime = 0, ._duration = 300};
  // Expiring covers the last ten seconds, from 290 of 300. Compensating 30 moves the end to 330,
  // which itself already counts as expired, and at 400 the time left stops at 0 instead of going
  // to -70.
  EXPECT_FALSE(booster.IsExpiring(289));
  EXPECT_TRUE(booster.IsExpiring(290));
  booster.Compensate(30);
  EXPECT_FALSE(booster.IsExpired(329));
  EXPECT_TRUE(booster.IsExpired(330));
  EXPECT_EQ(booster.TimeToExpire(400), 0);
}

TEST_F(CoinBoosterTest, UnreadableParametersKeepTheBoosterOffForTheRun) {
  // Has to be set before the game boots, since the booster takes up its parameters on the way; one
  // number is too few.
  app.Run(R"(set /backend/boosterParameters "5")");
  app.Run("until 'TAP TO PLAY' 30\nwait 3");
  EXPECT_FALSE(Handler().IsReady());
  EXPECT_TRUE(app.log.Has("The booster's parameters \"5\" cannot be read"));
  app.Run("gone 'Boost coins'");
}

TEST_F(CoinBoosterTest, AVideoThatPaysNothingClosesTheOfferAndFreesTheGame) {
  Start();
  std::vector<bool> activeWhenRejected;
  // Records the flag as the event is raised: it must be false by then, not only after the popup
  // has gone.
  CoinBoosterPopup::OnBoosterRejected.Add(
      [&] { activeWhenRejected.push_back(CoinBoosterPopup::IsActive); });
  app.Run(R"(set /standins/mediation/otherUnits/show "fail")");
  Root().ShowBoosterPopup();
  app.Run("until 'for 5 minutes'");
  EXPECT_TRUE(TarsenSDKAddition::GameHelper::IsBriskoPopupActive());
  app.Run("tap Accept\ngone 'for 5 minutes' 3");
  EXPECT_THAT(activeWhenRejected, testing::ElementsAre(false));
  EXPECT_FALSE(TarsenSDKAddition::GameHelper::IsBriskoPopupActive());
  EXPECT_FALSE(Handler().BoosterData());
}

TEST_F(CoinBoosterTest, EachShowingIsAnsweredOnceHoweverQuickTheTaps) {
  Start();
  int rejections = 0;
  CoinBoosterPopup::OnBoosterRejected.Add([&] { ++rejections; });
  CoinBoosterPopup& popup = *Root().CoinBoosterPopup();
  // Taps on close quicker than its closing clip, as a finger drumming on it.
  popup.Show();
  app.Run("until 'for 5 minutes'");
  // Ten taps over half a second. The later ones must neither prolong the closing nor report again:
  // 0.2 s after the last wait the popup is gone, with one rejection counted.
  for (int tap = 0; tap < 10; ++tap) {
    popup.OnRejected();
    app.Run("wait 0.05");
  }
  app.Run("wait 0.2");
  EXPECT_FALSE(popup.IsActiveOnScene());
  EXPECT_EQ(rejections, 1);

  popup.Show();
  app.Run("until 'for 5 minutes'");
  // Two confirms with no frame between them may ask for one video only.
  popup.Confirm();
  popup.Confirm();
  app.Run("expect panels FullScreenAd 5\nexpect-count calls 1 'mediation.Show*zolmetaBooster'");
}

TEST_F(CoinBoosterTest, OpenPopupsKeepInterstitialsAndAudioAdsAway) {
  Start();
  Root().ShowBoosterPopup();
  EXPECT_FALSE(Ads().IsAdsAllowed(AdType::Interstitial));
  EXPECT_FALSE(Ads().IsAdsAllowed(AdType::Audio));
  // The offer itself leads to a rewarded video, so that type stays granted while the popup is
  // open, as banners do; closing it gives interstitials back.
  EXPECT_TRUE(Root().IsIntersGranted(AdType::Rewarded));
  EXPECT_TRUE(Root().IsIntersGranted(AdType::Banner));
  EXPECT_FALSE(Root().IsEarlyIntersGranted());
  app.Run("wait 0.5\ntap Close\nwait 0.5");
  EXPECT_TRUE(Root().IsEarlyIntersGranted());
  EXPECT_TRUE(Root().IsIntersGranted(AdType::Interstitial));
}

TEST_F(CoinBoosterTest, AFullScreenAdLengthensTheBoosterByItsTime) {
  Start();
  CoinBoosterPopup::GrantReward();
  app.Run("wait 3.5\nclock +1000");
  // Read before the ad: the pause goes into _compensationOffset and the start stays put. With 40 s
  // gone since the start, 30 of them under the ad, 300 - (40 - 30) = 290 are left.
  const float start = Handler().BoosterData()->_startTime;
  BriskoSDK::AdService::FindManager()->ShowInterstitialCustom({}, "", -1, -1, 0, 0, true);
  app.Run("expect panels FullScreenAd\nwait 30");
  EXPECT_TRUE(Handler().IsPausedForAds());
  app.Run("tap AdClose\nwait 0.5");
  EXPECT_FALSE(Handler().IsPausedForAds());
  const CoinBoosterData& booster = *Handler().BoosterData();
  EXPECT_NEAR(booster._compensationOffset, 30, 1.5);
  EXPECT_NEAR(booster.TimeToExpire(static_cast<float>(Time::Real())),
              300 - (Time::Real() - start - booster._compensationOffset), 0.01);
}

TEST_F(CoinBoosterTest, AButtonDraggedOffTheSafeAreaSnapsBackAndKeepsItsPlace) {
  app.Run("size 540x960");
  Start();
  app.Run("drag CoinBoosterButton 600 -100");
  const auto view = Find<Draggable>()->rectTransform;
  const auto area = Find<Draggable>()->safeAreaRectTransform;
  const Rect inside = area->ScreenRect();
  const Rect button = view->ScreenRect();
  EXPECT_LE(button.Max().x, inside.Max().x + 0.5f);
  EXPECT_GE(button.Min().x, inside.Min().x - 0.5f);
  // Kept by value, since the restart replaces the objects that view and area refer to; the place
  // must come back under the same key.
  const Vec2 placed = view->AnchoredPosition();
  const std::string key = Find<Draggable>()->SaveKey();
  app.Run("restart\nuntil 'TAP TO PLAY' 30\nwait 3");
  EXPECT_EQ(Find<Draggable>()->SaveKey(), key);
  EXPECT_NEAR(Find<Draggable>()->rectTransform->AnchoredPosition().x, placed.x, 0.5f);
}

TEST_F(CoinBoosterTest, ADraggedButtonGoesWhereALaunchAtTheNewSizePutsIt) {
  app.Run("size 1080x2400");
  Start();
  app.Run("drag CoinBoosterButton 0 -2000");
  // No drag follows the resize, so the place was chosen on the tall screen. Fitting it while
  // running and fitting it at a launch must agree within half a pixel.
  app.Run("size 1280x720\nwait 0.1");
  const Rect resized = Find<Draggable>()->rectTransform->ScreenRect();
  const Rect inside = Find<Draggable>()->safeAreaRectTransform->ScreenRect();
  EXPECT_GE(resized.Min().y, inside.Min().y - 0.5f);
  app.Run("restart\nuntil 'TAP TO PLAY' 30\nwait 3");
  const Rect launched = Find<Draggable>()->rectTransform->ScreenRect();
  EXPECT_NEAR(glm::distance(resized.Min(), launched.Min()), 0, 0.5f);
}

TEST_F(CoinBoosterTest, TheNoticeClosesOnASwipeUpOnlyAndReopensTheOfferOnATapEachTime) {
  // Far below the 0.9 s at which the last showing must still be up, so that check sees the lower
  // limit and not this value.
  app.Run("set /remoteConfig/notification_booster_showing_time 0.2");
  Start();
  NotificationsPopup& notice = *Root().NotificationsPopup();
  notice.Open();
  app.Run("until 'Booster Expired!'\nwait 0.4");
  // It comes down from the top and stays there, whatever its clips do to its place.
  const Rect card = UiRect::Of(Find<SwipeToClose>()->Owner()).ScreenRect();
  // Screen y grows upwards: the card's top edge must lie in the upper fifth. The drag by -150
  // below therefore goes down and must not close the notice.
  EXPECT_GT(card.Max().y, 0.8f * static_cast<float>(Screen::Current().height));
  app.Run("drag Notice 0 -150\nwait 0.1");
  EXPECT_TRUE(notice.IsShowing());
  // Off the top of the screen before its closing clip ends: wait for the card to switch off.
  app.Run("drag Notice 0 150\ngone 'Booster Expired!' 1\nwait 0.3");
  EXPECT_FALSE(notice.IsShowing());

  // A second showing still hears its swipe and its tap; a short showing time is a second.
  notice.Open();
  app.Run(
      "until 'Booster Expired!'\nwait 0.4\ntap Notice\nuntil 'for 5 minutes'\nwait 0.5\ntap Close");
  notice.Open();
  app.Run("until 'Booster Expired!'\nwait 0.9");
  EXPECT_TRUE(notice.IsShowing());
  app.Run("gone 'Booster Expired!' 1");
}

}  // namespace
}  // namespace TarsenSDK::Zolmeta
