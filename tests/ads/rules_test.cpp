/*
 * Checks the rules that allow or refuse an ad by the exact text of each refusal, and the state
 * behind them: vetoes, delays, remote settings and stored counters. Time is mostly moved with the
 * clock command instead of being waited for. Steps within a test build on each other, because the
 * refusal that is reported depends on which earlier rules already pass.
 */
#include "ads/counters/ads_utils.h"
#include "ads_fixture.h"
#include "base/clock.h"
#include "engine/storage/stored.h"

namespace BriskoSDK {

using namespace hx;

using enum InterNames;
using RulesTest = AdsTest;

namespace {

std::string Refusal(InterNames placement) {
  // Starts with a filler text, so a check that allows the ad but forgets to clear the reason is
  // caught: an empty reason must mean allowed, and any text refused.
  std::string reason = "stale";
  const bool isAllowed = AdService::FindManager()->IsCanShowInterstitial(placement, reason);
  EXPECT_EQ(isAllowed, reason.empty());
  return reason;
}

}  // namespace

TEST_F(RulesTest, EachRuleRefusesInItsTurn) {
  Start(
      R"({"interStandardDelayFirst": 30, "interStandardDelay": 60, "interMidgameDelayFirst": 0})");
  // The midgame delay is 0 in these settings, so the refusal comes from the ad just watched and
  // not from the placement's own delay.
  Ads().OnAdsWatch();
  EXPECT_EQ(Refusal(MIDGAME), "[x] Not allowed: Just after ads.");
  app.Run("clock +45");
  EXPECT_EQ(Refusal(STANDARD), "");
  // One counted show replaces the first delay of 30 by the regular 60. Nothing else changes: the
  // 45 seconds that were enough a line ago now fall short.
  Ads().IncrementShowCounter(STANDARD);
  EXPECT_EQ(Refusal(STANDARD), "[x] Not Allowed by delay (elapsed 45.0s / required 60.0s)");

  const Predicate no = [] { return false; };
  // The 60 seconds have still not passed, so getting this text shows that the veto is checked
  // before the delay.
  Service().AddInterstitialAdsAllowChecker(no);
  EXPECT_EQ(Refusal(STANDARD), "[x] Ads is not allowed");
  Service().RemoveInterstitialAdsAllowChecker(no);

  SkipDelays();
  Ads().EarlyAddAllowedCondition(no);
  EXPECT_EQ(Refusal(EARLY), "[x] Early is not allowed by custom conditions");
  Ads().EarlyRemoveAllowedCondition(no);
  EXPECT_EQ(Refusal(EARLY), "");
  Ads().IncrementShowCounter(EARLY);
  EXPECT_EQ(Refusal(EARLY), "[x] Early is already shown.");

  Service().ShowRewarded(NoteResult());
  CloseAd();
  EXPECT_FALSE(Service().IsRewardedReady());
  SkipDelays();
  EXPECT_TRUE(Service().IsRewardedReady());
  // EARLY was also counted as shown above, so this rule comes before the one for "already shown".
  EXPECT_EQ(Refusal(EARLY), "[x] Early not needed: another ads is already displayed.");

  app.Run(R"(do mediation {"expire": "test-interstitial-high"})");
  EXPECT_EQ(Refusal(STANDARD), "[x] Inter is not loaded!");
}

TEST_F(RulesTest, ASilentMediationLeavesTheGamePlayableAndRefusesEveryAd) {
  // The fixture's Start would fail here, as it asserts that the ads are initialised.
  app.Run("set /standins/mediation/initialize/stall true\nuntil 'TAP TO PLAY' 30");
  EXPECT_EQ(Refusal(STANDARD), "[x] Not inited!");
  ForceInterstitial();
  Service().ShowRewarded(NoteResult());
  // Both requests must answer although no ad can come, or a caller that goes on in its callback
  // would be stuck.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(results, std::vector{false});
}

TEST_F(RulesTest, VetoesCountEachAdditionAndMayRemoveThemselves) {
  Start();
  const Predicate no = [] { return false; };
  Service().AddAdsAllowChecker(no);
  Service().AddAdsAllowChecker(no);
  Service().RemoveAdsAllowChecker(no);
  // Added twice and removed once, the veto still stands.
  EXPECT_FALSE(Service().IsAdsAllowed(AdType::Audio));
  Service().RemoveAdsAllowChecker(no);

  AdTypePredicate once;
  once = [&](AdType) {
    // The checker leaves the list while the list is being asked, so the walk over it must cope
    // with the change.
    Service().RemoveAdsAllowChecker(once);
    return true;
  };
  Service().AddAdsAllowChecker(once);
  Service().AddAdsAllowChecker([](AdType type) { return type != AdType::Rewarded; });
  EXPECT_FALSE(Service().RewardedVideoLoaded());
  EXPECT_TRUE(Service().IsAdsAllowed(AdType::Banner));
}

TEST_F(RulesTest, RemoteSettingsStartFromTheDefaultsAndKeepWhatCameBeforeAFault) {
  AdService service;
  service.UpdateFromRemoteConfig(R"({"interLoadRetries": 9})");
  service.UpdateFromRemoteConfig(R"({"interStandardDelay": 30, "interEarlyDelay": []})");
  // The second update begins from the defaults, so the 9 is gone and 3 is back. It stops at the
  // array given for interEarlyDelay but keeps the 30 read before it.
  EXPECT_EQ(service.Settings().interLoadRetries, 3);
  EXPECT_EQ(service.Settings().interStandardDelay, 30);
  EXPECT_TRUE(app.log.Has("Failed to update ADSettings settings from Remote Config: "));

  service.Initialize();  // it has no manager
  EXPECT_FALSE(service.IsInitialized());
}

TEST_F(RulesTest, CountersResetOnANewDayAndAfterThreeMinutesAway) {
  AdsCounter counter("c");
  counter.Add();
  const auto returnAfter = [&](int seconds) {
    Stored::SetString(
        "adnetwSessionEndTime",
        (WallClock::UtcNow() - TimeSpan::FromSeconds(seconds)).Format("yyyyMMddHHmmss"));
    counter.CheckResets();
  };
  // 149 seconds away keep the session count c_st and 151 clear it, while the day count c_d stays.
  // A day later c_d goes as well, and the total c remains 1.
  returnAfter(149);
  EXPECT_EQ(Stored::GetInt("c_st"), 1);
  returnAfter(151);
  EXPECT_EQ(Stored::GetInt("c_st"), 0);
  EXPECT_EQ(Stored::GetInt("c_d"), 1);
  app.Run("clock +86400");
  counter.CheckResets();
  EXPECT_EQ(Stored::GetInt("c_d"), 0);
  EXPECT_EQ(Stored::GetInt("c"), 1);

  Stored::SetInt("ALLINONE_ADS_ENABLED", 2);
  EXPECT_FALSE(AdsUtils::AdsEnabled());
  // The 2 was replaced by 0 in storage; the default of -1 would show up if the key had merely been
  // deleted.
  EXPECT_EQ(Stored::GetInt("ALLINONE_ADS_ENABLED", -1), 0);
}

}  // namespace BriskoSDK
