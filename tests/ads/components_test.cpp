/*
 * Runs the whole app to check audio ads, the figures handed to ad SDKs, ad events without data and
 * the mediation debugger. What reached the SDKs is read back from the recorded calls with the
 * app's own expect commands. Remote values for audio ads are set before the launch that is to read
 * them.
 */
#include "ads/ad_sdks.h"
#include "ads/audio/audio_ads_handler.h"
#include "ads/partners/vungle_fpd_integration.h"
#include "ads_fixture.h"
#include "base/culture.h"

namespace BriskoSDK {

using namespace hx;

namespace {

class ComponentsTest : public AdsTest {
 protected:
  static AudioAdsHandler& Audio() { return *BriskoMeta::Existing()->GetHandler<AudioAdsHandler>(); }
};

}  // namespace

TEST_F(ComponentsTest, AnAudioAdGivesWayToAFullScreenAdAndGoesOnAfterIt) {
  Start();
  Audio().PlayIconAd();
  app.Wait(1);
  Ads().ShowInterstitialStandard();
  app.Wait(0.5);
  EXPECT_FALSE(Audio().IsPlaying());
  // The 20 seconds under the full-screen ad do not use up the audio ad: it plays again after the
  // close and ends within 5 more seconds.
  app.Wait(20);
  CloseAd();
  EXPECT_TRUE(Audio().IsPlaying());
  app.Wait(5);
  EXPECT_FALSE(Audio().IsPlaying());

  SkipDelays();
  Ads().ShowInterstitialStandard();
  // Asked for while a full-screen show is under way, an audio ad is refused through the return
  // value.
  EXPECT_FALSE(Audio().ShowAd("825366823"));
  CloseAd();
  app.Run(
      "wait 1\nexpect-count calls 2 audioAds.ShowAd\nexpect calls "
      "ad_impression*Odeeo*INTERSTITIAL*USD");
}

TEST_F(ComponentsTest, EachAudioTriggerCountsForItself) {
  app.Run(
      R"(set /remoteConfig/AudioAds {"levelCompletionToShowBetweenAds": 2, "interstitialToShowForFirstSession": 2, "midInterCount": 2, "midInterDelay": 1})");
  Start();
  // Counts the calls since launch, so each phase expects the earlier total plus its own. The 8
  // seconds give a triggered ad time to reach the SDK.
  const auto expectShows = [&](int count) {
    app.Run("wait 8\nexpect-count calls " + std::to_string(count) + " audioAds.ShowAd");
  };
  for (int level : {3, 4, 5}) Audio().OnLevelComplete(level);
  expectShows(0);
  Audio().OnLevelComplete(6);
  expectShows(1);

  for (const char* placement : {"midInter", "other", "standardInter"}) {
    ForceInterstitial(placement);
    CloseAd();
  }
  expectShows(1);
  // Placements match in any case: midInter was closed once above, so this is the second of the
  // midInterCount of 2 and brings the ad.
  Audio().DebugSimulateInterstitialPlacementClosed("MIDINTER");
  expectShows(2);
  ForceInterstitial("other");
  CloseAd();
  expectShows(3);
  // After its ad the counter stands at 3, not at the 2 configured for the first session.
  EXPECT_EQ(Audio().StateForDebug()._interstitialsToShowLeftToActivate, 3);
}

TEST_F(ComponentsTest, TheAudioTimerRunsOnlyOnceTheFirstSessionsAreOver) {
  // The first launch must not even initialise the SDK. In the second, a first delay of 5 and an
  // interval of 10 put the ads at about 5 and 15 seconds: none by second 4, two by second 23.
  app.Run(
      R"(set /remoteConfig/AudioAds {"sessionsToApplyAudioAds": 1, "isAutoShowAdsTimerEnabled": true, "autoShowAdsTimerMinDelay": 5, "autoShowAdsTimerInterval": 10}
             wait 20
             expect-none calls audioAds.Initialize
             restart
             wait 4
             expect-none calls audioAds.ShowAd
             wait 19
             expect-count calls 2 audioAds.ShowAd)");
}

TEST_F(ComponentsTest, NumbersCrossTheSdksWithAPointInEveryCulture) {
  Start();
  // German writes a decimal comma, so a number formatted by the current culture would come out as
  // 7,25 or 3,2 and miss the patterns below.
  Culture::SetCurrent(Culture::Named("de-DE"));
  VungleFpdIntegration().SetData("7.25");
  VungleFpdIntegration().SetData("7,25");
  VungleFpdIntegration().SetData("much");
  Ads().ForceLoadInterstitial();
  app.Run(R"(expect-count calls 2 SetLastSevenDaysSpend*7.25
             expect-count calls 3 SetLastSevenDaysSpend
             expect calls 'test-interstitial-high*cH1Zm":"3.2"')");
}

TEST_F(ComponentsTest, EventsWithoutAdInformationAreSurvived) {
  Start();
  platform::AdFormatEvents& events = Mediation().Events(platform::AdFormat::Interstitial);
  for (auto* event :
       {&events.loaded, &events.displayed, &events.revenuePaid, &events.clicked, &events.hidden}) {
    event->Raise("test-interstitial-high", nullptr);
  }
  // The click is counted even though its event carried no ad information.
  app.Run("wait 6\nexpect-none errors\nexpect-stored c__inter_click 1");
}

TEST_F(ComponentsTest, TheMediationDebuggerListsTheUnits) {
  Start();
  AdNetworksManager::_CheckMediationDebuggerShow(4);
  app.Run("expect-none panels MediationDebugger");
  AdNetworksManager::_CheckMediationDebuggerShow(5);
  app.Run("wait 0.1\nuntil test-rewarded-high\nexpect-fit\ntap MediationDebugger/Close");
}

}  // namespace BriskoSDK
