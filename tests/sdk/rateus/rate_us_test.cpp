/*
 * Checks when the rating prompt may appear, by starting the app with remote settings, calling the
 * handler directly and counting review launches in the recorded calls. The cases follow the
 * sampling of players, the event counter, the rated state and the delay of a check. What must hold
 * before startup, such as a stored value or a forced request error, is scripted ahead of Start.
 */
#include <gmock/gmock.h>

#include "engine/storage/stored.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/rateus/rate_us_handler.h"
#include "support/test_app.h"

namespace BriskoSDK {
namespace {

using namespace hx;

class RateUsTest : public testing::Test {
 protected:
  void Start(const std::string& remote) {
    app.Run("set /remoteConfig/RateUs " + Json::Parse(remote).Dump());
    app.Run("until 'TAP TO PLAY' 30");
  }
  static RateUsHandler& Handler() { return *BriskoMeta::Existing()->GetHandler<RateUsHandler>(); }
  // Searches the dumped text of the recorded calls, and a match adds one because the bool converts
  // to 1.
  int Launches() {
    const Json calls = app.Dump("calls");
    int count = 0;
    for (const Json& call : calls.AsArray())
      count += call.Dump().find("LaunchReviewFlow") != std::string::npos;
    return count;
  }

  test::TestApp app;
};

TEST_F(RateUsTest, NobodyIsAskedByDefault) {
  Start("{}");
  for (int event = 0; event < 5; ++event) Handler().ShowReviewCheck(true, 0, {});
  app.Wait(1);
  EXPECT_FALSE(Handler().IsReady());
  EXPECT_EQ(Launches(), 0);
}

TEST_F(RateUsTest, TheSampleIsDrawnOnceAndDecidesWhoMayBeAsked) {
  // One above the 50 percent let in, so this player falls outside the sample.
  app.Run("store RATE_US_PERCENT 51");
  Start(R"({"userPercentage": 50})");
  EXPECT_FALSE(Handler().isEnabled());
  // Clearing the stored number makes the next read draw a new one. The read after that must return
  // the same number, or a player could drift in and out of the sample.
  app.Run("store RATE_US_PERCENT null");
  const int drawn = Handler().userRateUsPercent();
  EXPECT_GE(drawn, 1);
  EXPECT_LE(drawn, 99);
  EXPECT_EQ(Handler().userRateUsPercent(), drawn);
  EXPECT_EQ(Stored::GetInt("RATE_US_PERCENT"), drawn);
}

TEST_F(RateUsTest, OnceRatedThePlayerIsNeitherReadyNorAskedAgain) {
  Start(R"({"userPercentage": 100, "showAfterEvents": 1})");
  EXPECT_FALSE(Handler().IsReady());
  Handler().AddEventCounter();
  EXPECT_TRUE(Handler().IsReady());
  int shown = 0;
  Handler().ShowReviewCheck(false, 0, [&] { ++shown; });
  app.Run("until 'Enjoying Helix Tower?'\ntap 'Not now'");
  EXPECT_EQ(shown, 1);
  // The bridge leaves out its bonus offer while the prompt is ready: never for good.
  EXPECT_FALSE(Handler().IsReady());
  Handler().ShowReviewCheck(true, 0, [&] { ++shown; });
  app.Wait(1);
  EXPECT_EQ(shown, 1);
  // Tapping 'Not now' does not undo the launch: the prompt was shown, so the player counts as
  // asked.
  EXPECT_EQ(Launches(), 1);
}

TEST_F(RateUsTest, AFailedRequestIsLoggedAndStillCountsAsAsked) {
  app.Run(R"(set /standins/review/requestError "NoActiveNetwork")");
  Start(R"({"userPercentage": 100})");
  Handler().ShowReviewNow({});
  app.Wait(0.5);
  EXPECT_TRUE(app.log.Has("[InAppReview]: ERR: NoActiveNetwork"));
  // The request failed before the launch step, yet the player is marked as rated below.
  EXPECT_EQ(Launches(), 0);
  EXPECT_TRUE(Handler().isAlreadyRated());
  // Asking a rated player again leads to the store page.
  Handler().ShowReviewNow({});
  app.Run(
      "expect calls "
      "links.Open*https://store.example/store/apps/details?id=example.tarsen.helixtower");
}

TEST_F(RateUsTest, StoredEventsSurviveARestartAndADueCheckWaitsOutItsDelay) {
  Start(
      R"({"userPercentage": 100, "showAfterEvents": 3, "isSaveEventCountingBetweenSessions": true})");
  Handler().AddEventCounter();
  Handler().AddEventCounter();
  app.Run("restart\nuntil 'TAP TO PLAY' 30");
  EXPECT_EQ(Handler().EventsCounter(), 2);
  // The counter stands at 2 of 3 and this check still comes due. Its delay of 1 keeps the prompt
  // away at 0.5 seconds.
  Handler().ShowReviewCheck(true, 1, {});
  app.Wait(0.5);
  EXPECT_EQ(Launches(), 0);
  app.Run("until 'Enjoying Helix Tower?' 2");
}

}  // namespace
}  // namespace BriskoSDK
