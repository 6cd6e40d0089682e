/*
 * Checks when the client asks for, refreshes or replaces its advertising token. Age moves the wall
 * clock and then runs the engine long enough for one token check, so token lifetimes pass without
 * real waiting.
 */
#include "base/clock.h"
#include "client_fixture.h"

namespace BriskoApi {
namespace {

using namespace hx;
using testing::IsEmpty;
using testing::SizeIs;

class UnifiedIdTest : public ClientTest {
 protected:
  /// Lets the time pass, and one check of the token.
  void Age(double minutes) {
    // The clock moves first, so that the check made during the wait sees the new time.
    WallClock::Advance(TimeSpan::FromMinutes(minutes));
    Wait(5.2);
  }
};

TEST_F(UnifiedIdTest, RefreshesWithinTheWindowAndAsksAnewAfterIt) {
  // Years off the device's clock: only the lengths count.
  Script(R"({"unifiedid/status": {}, "unifiedid/": {"body": {"advertisingToken": "t",
      "refreshFrom": "2001-01-01T10:00:00Z", "identityExpires": "2001-01-01T10:30:00Z",
      "refreshExpires": "2001-01-01T11:00:00Z"}}})");
  StartUp();
  int newTokens = 0;
  // Added after StartUp, so the first token is not counted.
  Client().OnTokenSet.Add([&] { ++newTokens; });

  // The answer gives 30 minutes until the identity expires and 60 until the refresh does. At 29
  // nothing is asked, at 31 a refresh is sent, and 61 minutes after that refresh a new token is
  // needed.
  Age(29);
  EXPECT_THAT(Sent("unifiedid/status"), SizeIs(1));
  Age(2);
  EXPECT_THAT(Sent("unifiedid/refresh"), SizeIs(1));
  EXPECT_EQ(newTokens, 0);
  Age(61);
  EXPECT_THAT(Sent("unifiedid/token"), SizeIs(2));
  EXPECT_EQ(newTokens, 1);
}

TEST_F(UnifiedIdTest, AsksForNoTokenThatThePlatformDoesNotWant) {
  Set("/backend/useUnifiedId", "false");
  StartUp();
  Age(600);
  EXPECT_THAT(Sent("unifiedid/status"), SizeIs(1));
  EXPECT_THAT(Sent("unifiedid/token"), IsEmpty());
}

TEST_F(UnifiedIdTest, TriesAFailedRefreshAgainButNeverActsOnUnreadableTimes) {
  StartUp();
  Script(R"({"refresh": {"status": 500}})");
  Age(61);
  EXPECT_TRUE(log.Has("[OnTokenRefreshError] "));

  Script(R"({"refresh": {"body": {"refreshFrom": "now", "refreshExpires": "later"}}})");
  // No clock time passes, but the wait still brings a check, which repeats the failed refresh and
  // receives the unreadable times.
  Age(0);
  const size_t asked = Sent("unifiedid/status").size();
  Age(600);
  EXPECT_THAT(Sent("unifiedid/status"), SizeIs(asked));
  EXPECT_TRUE(log.Has("[IsTokenExpired] Failed to parse time stamps"));
}

}  // namespace
}  // namespace BriskoApi
