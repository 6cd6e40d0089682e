#include "ads/ad_sdks.h"
#include "ads/ui/ui_ad_wait.h"
#include "ads/ui/ui_panel_pre_ad_loading_controller.h"
#include "ads_fixture.h"
#include "content/kit/kit.h"
#include "engine/scene/find.h"

namespace BriskoSDK {

using namespace hx;

using testing::ElementsAre;
using ShowsTest = AdsTest;

TEST_F(ShowsTest, EveryShowCallsBackOnceWhateverTheSdkDoes) {
  Start();
  for (const std::string outcome : {"fail", "failThenHidden", "silent", "neverHidden"}) {
    SCOPED_TRACE(outcome);
    calls = 0;
    results.clear();
    app.Run("set /standins/mediation/otherUnits/show \"" + outcome + "\"");
    Ads().ShowInterstitialStandard(CountCall());
    app.Wait(8);
    SkipDelays();
    Service().ShowRewarded(NoteResult());
    app.Wait(8);
    SkipDelays();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(results, ElementsAre(false));
    // Both units must be loaded again, so that the next outcome starts from the same state.
    EXPECT_TRUE(Service().IsInterstitialReady() && Service().IsRewardedReady());
  }
  // Four outcomes with an interstitial and a rewarded ad each make 8, so every show did reach the
  // SDK and none was refused beforehand.
  app.Run("expect-count calls 8 'mediation.Show\"'");
}

TEST_F(ShowsTest, ALongAdIsNotTakenForASilentOne) {
  Start();
  Service().ShowRewarded("bonus", NoteResult());
  // The silent show in the test above is given up within 8 seconds. An ad that did appear must
  // outlast that limit and still pay out its reward.
  app.Wait(60);
  EXPECT_EQ(Ads().GetAdStatus(AdUnitType::rewarded_video), AdStatus::SHOWING);
  CloseAd();
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(ShowsTest, ACountdownThatIsClosedOrMissingFailsTheShow) {
  Start();
  std::vector<bool> announced;
  Service().OnAdShow.Add([&](AdType, bool isShown) { announced.push_back(isShown); });

  Ads().ShowInterstitialStandard(CountCall());
  app.Wait(0.5);
  // Closing the panel ends the countdown early; the show must still call back, and only once.
  content::UiEvents().ClosePanel("PanelPreAdLoading");
  app.Wait(5);
  EXPECT_EQ(calls, 1);

  // Under another name the countdown panel is not found, so the show fails at once: `calls`
  // reaches 2 without any wait.
  Find<UIPanelPreAdLoadingController>(Search::IncludeInactive)->Owner().SetName("Elsewhere");
  Ads().ShowInterstitialStandard(CountCall());
  EXPECT_EQ(calls, 2);
  // Each of the two failed shows is announced with true and then taken back with false, so a
  // listener that reacts to the start also hears the end.
  EXPECT_THAT(announced, ElementsAre(true, false, true, false));
  EXPECT_FALSE(Ads().IsShowingInterstitial());
  app.Run("expect-none calls 'mediation.Show\"'");
}

TEST_F(ShowsTest, ARequestDuringACountdownLeavesTheRunningAdItsPlacement) {
  Start();
  Ads().ShowInterstitialEarly();
  app.Wait(0.1);
  Ads().ShowInterstitialStandard(CountCall());
  // The second request is answered at once and without an ad. Had it replaced the placement, the
  // close below would not be booked as EARLY.
  EXPECT_EQ(calls, 1);
  CloseAd();
  EXPECT_EQ(Ads().LastInterTriggerReason(), "EARLY");
  EXPECT_TRUE(Ads().IsInterEarlyShowedAlready());
  app.Run("expect-stored c__ad_EARLY_EARLY 1");
}

TEST_F(ShowsTest, SettingTheClockBackDoesNotDropAShow) {
  Start();
  ForceInterstitial("first");
  CloseAd();
  // Times noted during the first ad now lie an hour ahead; the second show must not wait for them.
  app.Run("clock -3600");
  ForceInterstitial("second");
  CloseAd();
  EXPECT_EQ(calls, 2);
}

TEST_F(ShowsTest, AForcedShowReloadsOnceAndOtherwiseGivesUp) {
  Start();
  const char* expire = R"(do mediation {"expire": "test-interstitial-high"})";
  app.Run(expire);
  ForceInterstitial();
  CloseAd();
  EXPECT_EQ(calls, 1);

  const Predicate no = [] { return false; };
  Service().AddAdsAllowChecker(no);
  // Under a veto even a forced show is given up, but its callback still comes at once.
  ForceInterstitial();
  EXPECT_EQ(calls, 2);
  Service().RemoveAdsAllowChecker(no);

  app.Run(R"(set /standins/mediation/otherUnits/load "fail")");
  app.Run(expire);
  ForceInterstitial();  // starts a pass that never ends
  ForceInterstitial();  // finds that pass running
  // Only the second request is answered at once, 2 + 1 = 3. The first waits for its loading pass
  // and gives up within the next 11 seconds, which makes 4.
  EXPECT_EQ(calls, 3);
  app.Wait(11);
  EXPECT_EQ(calls, 4);
}

TEST_F(ShowsTest, TheTimedEarlyAdAndTheResumeAdComeByThemselves) {
  Start(
      R"({"interEarlyIsShowByTimer": true, "isShowInterOnResume": true, "interStandardDelayFirst": 0})");
  app.Run("expect calls mediation.Show*earlyInter 6");
  CloseAd();
  // The standard ad has no first delay here, yet it must not come until the app returns from the
  // background.
  app.Run("wait 5\nexpect-none calls mediation.Show*standardInter");
  app.Run("background\nwait 1\nforeground\nexpect calls mediation.Show*standardInter 3");
  EXPECT_EQ(Ads().LastInterTriggerReason(), "Resume");
}

TEST_F(ShowsTest, TheBannerWaitsOutAVetoAndAFailedLoad) {
  Start();
  bool isAllowed = false;
  Service().AddBannerAdsAllowChecker([&] { return isAllowed; });
  Ads().HideBanner();
  Ads().ShowBanner("menu");
  app.Run("wait 3\nexpect-none panels BannerAd");
  isAllowed = true;
  // Nobody asks again: the request made under the veto is retried by itself. The same holds below,
  // where the banner returns once loads succeed.
  app.Run("expect panels BannerAd 2");

  app.Run("set /standins/mediation/otherUnits/load \"fail\"\nwait 31");
  EXPECT_EQ(Ads().GetAdStatus(AdUnitType::banner), AdStatus::NOT_LOADED);
  app.Run("set /standins/mediation/otherUnits/load \"fill\"\nwait 2");
  EXPECT_TRUE(Ads().IsBannerShowing());
}

TEST_F(ShowsTest, TheBannerHearsItsPageOpenAndCloseAndStaysAsItWas) {
  Start();
  const platform::AdFormatEvents& events = Mediation().Events(platform::AdFormat::Banner);
  // Exactly one listener each, as a second one would handle every opening and closing twice.
  EXPECT_EQ(events.expanded.Count(), 1u);
  EXPECT_EQ(events.collapsed.Count(), 1u);
  app.Run("expect panels BannerAd 5\ntap AdBanner\nwait 0.5\nexpect panels BannerAd");
  EXPECT_TRUE(Ads().IsBannerShowing());
}

TEST_F(ShowsTest, TheReadinessWidgetNeedsEveryAdThatItChecks) {
  Start();
  UIAdWait& widget = Object::Create("Widget").Add<UIAdWait>();
  widget._obj = Object::Create("Target");
  widget.shouldCheckInterstitial = true;
  // The interstitial stays loaded but is held back just after an ad, so the widget has to follow
  // the rules and not only the loading.
  Ads().OnAdsWatch();
  app.Wait(0.6);
  EXPECT_FALSE(widget._obj->IsActive());
  SkipDelays();
  app.Wait(0.6);
  EXPECT_TRUE(widget._obj->IsActive());
}

}  // namespace BriskoSDK
