#include "client_fixture.h"
#include "engine/storage/stored.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/brisko_meta.h"

namespace BriskoApi {
namespace {

using namespace hx;
using BriskoSDK::BriskoMeta;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using StartUpTest = ClientTest;

TEST_F(StartUpTest, RegistersOncePerInstallAndAsksForItsStatusAtEveryLaunch) {
  Set("/standins/identifiers",
      R"({"advertisingId":{"value":"ad-id"},"appSetId":{"value":"set-id"}})");
  Set("/backend/status/isHt", "true");
  StartUp();

  // The app set ID goes out as idfv and the advertising ID as idfa.
  Json expected = Json::Parse(R"({"packageId": "example.tarsen.helixtower", "gameVersion": "1.0.0",
      "sdkVersion": "0.0.33", "user": {"idfv": "set-id", "idfa": "ad-id", "userId": ""}})");
  EXPECT_EQ(BodyOf("android/first-launch"), expected);
  EXPECT_EQ(BodyOf("android/status/v2"), expected.Set("platform", "ANDROID"));
  EXPECT_EQ(Client().UserId(), "local-player");
  EXPECT_TRUE(Service().IsHighlyTrustedUser());
  EXPECT_EQ(Service().LFTString(), "12.5");
  // The flag is stored once a user ID has arrived. Launches whose status call fails leave it
  // absent.
  EXPECT_EQ(Stored::GetInt("HAS_BK_USER_ID"), 1);
  EXPECT_EQ(BriskoMeta::Existing()->analytics->GetUserProperties()["user_id"], "local-player");
  EXPECT_THAT(log.Errors(), IsEmpty());

  // Set takes JSON text, so a string needs its own quotes inside the literal.
  Set("/standins/device/system", "\"ios\"");
  Relaunch();
  StartUp();
  // The install was registered by the launch above, so this one asks only for the status, now
  // under the ios path.
  EXPECT_THAT(Sent("first-launch"), IsEmpty());
  EXPECT_EQ(BodyOf("ios/status/v2")["platform"], "IOS");
}

TEST_F(StartUpTest, HandsOnGameVariablesInTheOrderOfTheAnswer) {
  // The keys are unsorted so that a sorted container would show up. A list such as [1] is handed
  // on as null, while true, null and 0 keep their values.
  Set("/backend/status/gameVariables",
      R"({"z":1,"b":2.5,"y":"t","a":true,"m":[1],"c":null,"k":0})");
  StartUp();
  const auto remote = BriskoMeta::Existing()->remoteConfigService;
  EXPECT_EQ(Json(remote->GetAllGameValues()).Dump(),
            R"({"z":1,"b":2.5,"y":"t","a":true,"m":null,"c":null,"k":0})");
}

TEST_F(StartUpTest, CompletesWithABareAnswerAndAListenerThatThrows) {
  Script(R"({"status/v2": {"body": {"userId": "u"}, "delaySeconds": 3}})");
  // The answer takes 3 seconds, so after 2 there is still time to add the listener before the user
  // ID arrives.
  Wait(2);
  Client().OnUserIdReady.Add([] { throw std::runtime_error("listener"); });
  log.ExpectException("listener");
  StartUp();
  EXPECT_EQ(Client().UserId(), "u");
  EXPECT_THAT(Tracked("sessionStart"), SizeIs(1));
}

TEST_F(StartUpTest, GoesOnWithoutAUserWhenTheStatusCallFails) {
  // A 500 or a dropped connection is tried five times. An answer that arrives but is not valid
  // JSON, here with an unquoted key, is given up after one.
  const std::pair<const char*, int> cases[] = {{R"({"android/": {"status": 500}})", 5},
                                               {R"({"android/": {"drop": true}})", 5},
                                               {R"({"android/": {"body": "{userId:'u'}"}})", 1}};
  for (const auto& [script, attempts] : cases) {
    SCOPED_TRACE(script);
    // The script must be in place before the relaunch, or the first calls could get a normal
    // answer.
    Script(script);
    Relaunch();
    StartUp();
    EXPECT_THAT(Sent("first-launch"), SizeIs(attempts));
    EXPECT_THAT(Sent("status/v2"), SizeIs(attempts));
    EXPECT_EQ(Client().UserId(), "");
    EXPECT_FALSE(Stored::Has("HAS_BK_USER_ID"));
    EXPECT_THAT(Tracked("sessionStart"), SizeIs(1));
  }
  // One line for each of the three cases, not one for each attempt.
  EXPECT_EQ(log.Count("[BriskoApi] [OnCheckStatusErrorAndroid] error: "), 3);
}

TEST_F(StartUpTest, HoldsCallsUntilTheStatusCallHasEnded) {
  // A stalled call neither answers nor fails, so calls made meanwhile stay queued, even for the
  // whole minute below.
  Script(R"({"status/v2": {"stall": true}})");
  Set("/backend/status/userId", "\"\"");
  Wait(2);
  Outcome<int> messages;
  Client().FetchNewMessages(nullptr, messages.onError);
  Client().CheckLiveRampStatus(nullptr, nullptr);
  Wait(60);
  EXPECT_TRUE(BriskoMeta::IsInitialized());
  EXPECT_THAT(Sent("rampid/status"), IsEmpty());
  EXPECT_THAT(messages.errors, IsEmpty());

  // Dropping the script ends the stall and releases the queue. The ramp check is then sent, while
  // the message call fails for lack of a user ID.
  Script("{}");
  Wait(0.3);
  EXPECT_THAT(Sent("rampid/status"), SizeIs(1));
  EXPECT_THAT(messages.errors, ElementsAre("User ID is not set"));
}

TEST_F(StartUpTest, TakesSettingsButNotCredentialsFromRemoteConfiguration) {
  // The switch is obeyed, so no unified ID status is asked for. The password is ignored: had it
  // replaced the real one, the launch would not have got its user ID.
  Set("/remoteConfig/APIService", R"({"isUnifiedIdEnabled": false, "authPassE": "other"})");
  StartUp();
  EXPECT_EQ(Client().UserId(), "local-player");
  EXPECT_THAT(Sent("unifiedid/status"), IsEmpty());
}

TEST_F(StartUpTest, SendsNoCredentialsThatItCannotDecipher) {
  Set("/secrets/authPassE", "\"damaged\"");
  StartUp();
  EXPECT_TRUE(log.Has("Failed to decipher the credentials"));
  // The request still goes out, but without an authorization header, and the backend refuses it.
  EXPECT_EQ(Sent("status/v2").at(0)["status"], 401);
  EXPECT_FALSE(Sent("status/v2").at(0)["headers"].Find("authorization"));
}

TEST_F(StartUpTest, SurvivesWithoutRootUserServiceOrClient) {
  StartUp();
  BriskoSDK::APIService withoutClient;
  withoutClient.Initialize();
  EXPECT_FALSE(withoutClient.IsInitialized());
  EXPECT_FALSE(withoutClient.EventTracker());

  auto& lone = Object::Create("Lone").Add<BKAPI>();
  // Copied before the root object is destroyed, because Init needs it afterwards.
  const std::string baseUrl = Client().ApiBaseUrl();
  DestroyNow(BriskoMeta::Existing()->Owner());
  EXPECT_EQ(lone.BuildCommonParams({})["session_id"], "");
  // Called before Init and with null callbacks; it must not keep Init from completing.
  lone.GetMetaConfig("early", nullptr, nullptr);
  Script(R"({"": {"body": {"userId": "u", "gameVariables": {"a": 1}}}})");
  lone.Init({.apiBaseUrl = baseUrl}, "", nullptr);
  Wait(1);
  EXPECT_TRUE(lone.IsStatusComplete());
  EXPECT_EQ(lone.UserId(), "u");
}

}  // namespace
}  // namespace BriskoApi
