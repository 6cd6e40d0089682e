#include "engine/storage/stored.h"
#include "sdk/identity/firebase_installations.h"
#include "sdk/identity/firebase_messaging.h"
#include "sdk/kit_fixture.h"

using namespace hx;

namespace BriskoSDK::test {
namespace {

class Identifiers : public testing::Test {
 protected:
  void Answer(const std::string& identifier, Json value) {
    kit.Set("/standins/identifiers/" + identifier + "/value", std::move(value));
  }
  void StartAndWait(double seconds = 0.5) {
    kit.Start();
    kit.engine.Wait(seconds);
  }
  // One trip out of focus and back, with a few frames for whatever the return sets off.
  void ComeBack() {
    kit.engine->LoseFocus();
    kit.engine->RegainFocus();
    kit.engine.Frames(3);
  }

  KitFixture kit;
  UserService& user = kit.AddUserService();
};

TEST_F(Identifiers, PlaceholdersAndMalformedIdsDoNotCount) {
  Answer("advertisingId", "0000-00 00");
  Answer("userId", "Player_1");
  kit.Set("/standins/identifiers/appSetId/answer/fail", "unavailable");
  const TextMap empty{{"googleAdId", ""}, {"userId", ""}, {"idfv", ""}};
  // Before any answer the map already has all three keys, with empty values, and bad answers leave
  // it just so.
  EXPECT_EQ(user.GetIdentifiers(true, false), empty);

  StartAndWait();
  EXPECT_EQ(user.GetIdentifiers(true, false), empty);
  EXPECT_TRUE(user.IsGettersDone());
  EXPECT_FALSE(user.IsHasAnyValidId() || user.IsAdsAllowedByUserid());
}

// The empty answer makes the stored ID stand in. The return at about half a second asks nothing;
// after the 3 second wait the next return asks once and the one after it not at all. That gives
// two GetValue calls with the one at start-up, while the advertising ID is fetched only once.
TEST_F(Identifiers, TheStoredUserIdStandsInUntilALaterReturnBringsAGoodOne) {
  Stored::SetString("c_userid_cached", "old-1");
  Answer("userId", "");
  StartAndWait();
  Answer("userId", "new-2");
  ComeBack();
  EXPECT_EQ(user.UserId(), "old-1") << "nothing is asked in the first three seconds";

  kit.engine.Wait(3);
  ComeBack();
  ComeBack();
  EXPECT_EQ(user.UserId(), "new-2");
  EXPECT_EQ(Stored::GetString("c_userid_cached"), "new-2");
  EXPECT_THAT(kit.Calls("identifiers.GetValue"), SizeIs(2));
  EXPECT_THAT(kit.Calls("identifiers.GetGaid"), SizeIs(1));
}

TEST_F(Identifiers, ADamagedStoredUserIdStandsForNone) {
  Stored::SetString("c_userid_cached", "old-1\r\nX-Other: 1");
  Answer("userId", "");
  StartAndWait();
  EXPECT_EQ(user.UserId(), "");
}

TEST_F(Identifiers, RequestsCarryTheBackendsUserIdOnceItsStatusCallHasEnded) {
  FakeBackend& backend = kit.AddBackend();
  backend.isStatusComplete = false;
  backend.userId = "from-backend";
  Answer("userId", "from-device");
  StartAndWait();
  EXPECT_EQ(user.UserId(), "from-backend");
  EXPECT_EQ(*user.GetIdentifiers(false, true).Find("user_id"), "from-device");
  // Flipping the field is enough: the status is read on each request, without a frame in between.
  backend.isStatusComplete = true;
  EXPECT_EQ(*user.GetIdentifiers(false, true).Find("user_id"), "from-backend");
}

TEST_F(Identifiers, ASilentPluginDoesNotHoldStartUp) {
  kit.Set("/standins/identifiers/appSetId/answer/stall", true);
  // Start throws if the kit does not initialise, so getting past this line is half of the test.
  StartAndWait();
  EXPECT_FALSE(user.IsGettersDone());
}

TEST_F(Identifiers, WithoutAnActivityNobodyWaitsForThem) {
  kit.Set("/standins/identifiers/hasActivity", false);
  StartAndWait();
  EXPECT_TRUE(user.IsGettersDone());
  EXPECT_TRUE(kit.engine.log.Has("No parent activity specified"));
}

// The token is fetched at start-up and then every minute. The 120 second wait covers two
// refreshes, both failing, and the first token stays. After Cleanup a further 61 seconds would
// cover another refresh, so a total of 3 calls shows that the timer has stopped.
TEST(FirebaseInstallations, RefreshesItsTokenUntilCleanUpAndKeepsItThroughFailures) {
  KitFixture kit;
  auto& config = kit.AddComponent<FirebaseInstallations, FirebaseInstallationsHandler>("Install");
  config.tokenRefreshIntervalMinutes = 1;
  config.generateIdOnInit = false;
  kit.Set("/standins/installation/token/onWorker", true);
  kit.Start();
  FirebaseInstallationsHandler& handler = *config.GetHandler();
  kit.engine.Wait(1);
  const std::string token = handler.GetInstallationToken();
  EXPECT_NE(token, "");
  EXPECT_EQ(handler.GetInstallationId(), "");

  kit.Set("/standins/installation/token/fail", "offline");
  kit.engine.Wait(120);
  EXPECT_EQ(kit.engine.log.Count("Failed to get Firebase Installation Token: offline"), 2);
  EXPECT_EQ(handler.GetInstallationToken(), token);

  handler.Cleanup();
  kit.engine.Wait(61);
  EXPECT_THAT(kit.Calls("installation.GetToken"), SizeIs(3));
}

// Only the first subscribe call fails, so "refused" must come first in the list. The empty topic
// makes no call, and neither does "late" after Cleanup, which leaves two. Only "news" was
// confirmed, hence the single unsubscribe, and a token arriving after Cleanup is dropped.
TEST(FirebaseMessaging, ListsOnlyConfirmedTopicsAndLeavesThemAtCleanUp) {
  KitFixture kit;
  auto& config = kit.AddComponent<FirebaseMessaging, FirebaseMessagingHandler>("Push");
  config.defaultTopics = {"refused", "", "news"};
  kit.Set("/standins/messaging/subscribe",
          JsonObject{{"fail", "quota"}, {"failTimes", 1}, {"onWorker", true}});
  kit.Start();
  FirebaseMessagingHandler& handler = *config.GetHandler();
  EXPECT_THAT(handler.GetSubscribedTopics(), IsEmpty());
  kit.engine.Wait(1);
  EXPECT_THAT(handler.GetSubscribedTopics(), ElementsAre("news"));
  EXPECT_NE(handler.GetToken(), "");
  EXPECT_TRUE(kit.engine.log.Has("Failed to subscribe to topic refused: quota"));

  handler.Cleanup();
  handler.SubscribeToTopic("late");
  kit.Perform("messaging", {{"token", "fresh"}});
  kit.engine.Wait(1);
  EXPECT_THAT(kit.Calls("messaging.Subscribe"), SizeIs(2));
  EXPECT_THAT(kit.Calls("messaging.Unsubscribe"), SizeIs(1));
  EXPECT_EQ(handler.GetToken(), "");
}

}  // namespace
}  // namespace BriskoSDK::test
