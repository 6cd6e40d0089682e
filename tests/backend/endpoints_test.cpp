/*
 * Calls the client's endpoints one by one and checks both sides: what the callbacks report and
 * which requests the backend received. The fixture sets the device identifiers and completes
 * start-up, so a test begins with a known user. Scripted answers then force errors, and the number
 * of recorded requests shows whether a call was repeated. Answers arrive while frames run, so a
 * test waits before it reads them.
 */
#include "brisko/gameapi/game-data.pb.h"
#include "brisko/gameapi/game-messaging.pb.h"
#include "brisko/gameapi/game-offer.pb.h"
#include "client_fixture.h"

namespace BriskoApi {
namespace {

using namespace hx;
namespace data = brisko::gameapi::data;
namespace offers = brisko::gameapi::offers;
using brisko::gameapi::messaging::FetchInGameMessagesResponse;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class EndpointsTest : public ClientTest {
 protected:
  // The identifiers are set before start-up, so that the requests made during it carry them too.
  EndpointsTest() {
    Set("/standins/identifiers",
        R"({"advertisingId": {"value": "ad-id"}, "appSetId": {"value": "set-id"}})");
    StartUp();
  }
};

TEST_F(EndpointsTest, AClaimedOfferShowsInTheMessagesAndTheBalance) {
  // The callbacks of an Outcome point back to the object itself, so it has to stay in place until
  // the call has answered.
  Outcome<offers::GetOffersResponse> catalog;
  Client().GetAvailableOfferTypes(catalog.onSuccess, catalog.onError);
  // Without these frames no answer has arrived yet, and at(0) below would throw.
  Wait(0.1);
  Outcome<offers::CreateUserOfferResponse> created;
  Client().CreateNewUserOffer(catalog.answers.at(0).offers(0).id(), created.onSuccess, nullptr);
  Wait(0.1);
  Outcome<offers::GetUserOffersResponse> open;
  Client().GetAvailableUserOffers(open.onSuccess, open.onError);
  Wait(0.1);
  const offers::UserOffer offer = open.answers.at(0).user_offers(0);
  EXPECT_EQ(offer.id(), created.answers.at(0).user_offer().id());

  bool isAccepted = false;
  Client().UpdateUserOfferState(
      offer.id(), offers::CONSUME, [&] { isAccepted = true; }, nullptr);
  Wait(0.1);
  Outcome<FetchInGameMessagesResponse> messages;
  Outcome<data::FetchGameDataResponse> gameData;
  Client().FetchNewMessages(messages.onSuccess, messages.onError);
  // Results come in the order of the requested types, so the balance, asked for second, is
  // results(1) below.
  Client().FetchGameData({data::CASHOUT_DATA, data::ACCOUNT_BALANCE}, gameData.onSuccess, nullptr);
  Wait(0.1);

  EXPECT_TRUE(isAccepted);
  // The offer's coins must show up twice: in the message that announces them and in the balance
  // itself.
  EXPECT_EQ(messages.answers.at(0).messages(0).balance_update_payload().coins(),
            offer.coins_to_earn());
  EXPECT_EQ(gameData.answers.at(0).results(1).account_balance().coins_balance().value(),
            offer.coins_to_earn());
  EXPECT_EQ(Sent("get-offers").at(0)["target"], "//android/offers/v2/get-offers?");
  EXPECT_EQ(BodyOf("fetch-in-game-messages")["userId"].Dump(), R"({"userId":"local-player"})");
}

TEST_F(EndpointsTest, SpellsOutADismissal) {
  // An id of 0 must still be written into the body, and the action goes out as its name, not as
  // its number.
  Client().UpdateUserOfferState(0, offers::DISMISS, nullptr, nullptr);
  const Json body = BodyOf("update-user-offer-state");
  EXPECT_EQ(body["offerId"], 0);
  EXPECT_EQ(body["offerAction"], "DISMISS");
}

TEST_F(EndpointsTest, ReportsAnUnreadableAnswerOnceWithoutRetrying) {
  // Three ways to be unreadable: text that isn't JSON, an empty body, and valid JSON of the wrong
  // shape, an array.
  Script(
      R"({"messages": {"body": "<html>"}, "game-data": {"body": ""}, "offers": {"body": "[]"}})");
  Outcome<int> got;
  Client().FetchNewMessages(nullptr, got.onError);
  // Five seconds leave room for a second attempt, so the single request counted below shows that
  // there was none.
  Wait(5);
  Client().FetchGameData({}, nullptr, got.onError);
  Wait(5);
  Client().GetAvailableOfferTypes(nullptr, got.onError);
  Wait(5);
  EXPECT_THAT(got.errors, ElementsAre(StartsWith("Failed to parse response: "),
                                      "Failed to parse response: Response JSON is null or empty",
                                      StartsWith("[GetOffers] Parse error: ")));
  EXPECT_THAT(Sent("fetch-in-game-messages"), SizeIs(1));
  EXPECT_EQ(log.Count("[BriskoApi] [FetchNewMessages] Failed to parse response: "), 1);
}

TEST_F(EndpointsTest, CountsWhatAGameDataCallbackThrowsAsAnUnreadableAnswer) {
  Outcome<int> got;
  // The callback runs within the guard that also covers parsing, so its exception reaches onError
  // as a parse error and is logged twice, first as the callback's and then as the call's.
  Client().FetchGameData(
      {}, [](const auto&) { throw std::runtime_error("mine"); }, got.onError);
  Wait(0.1);
  EXPECT_THAT(got.errors, ElementsAre("Failed to parse response: mine"));
  EXPECT_TRUE(log.Has("[FetchGameData] Error in success callback: mine\nStack trace: "));
  EXPECT_TRUE(log.Has("[FetchGameData] Failed to parse response: mine\nStack trace: "));
}

// A call that pays or makes something must never be repeated by the runner.
TEST_F(EndpointsTest, GivesEachCallItsOwnNumberOfAttempts) {
  // This one entry answers all the calls below with 503, an error that the runner repeats where a
  // call allows it.
  Script(R"({"": {"status": 503}})");
  Outcome<int> got;
  Client().FetchNewMessages(nullptr, got.onError);
  Client().FetchGameData({}, nullptr, got.onError);
  Client().GetAdUnitIds(nullptr, got.onError);
  Client().GetAvailableOfferTypes(nullptr, got.onError);
  Client().GetAvailableUserOffers(nullptr, got.onError);
  Client().CreateNewUserOffer(1, nullptr, got.onError);
  Client().UpdateUserOfferState(1, offers::CONSUME, nullptr, got.onError);
  Client().UpdateLiveRampHashedEmail(nullptr, got.onError);
  Client().PostAdMobRevenue({}, "");
  // Long enough for the call with the most attempts, five, to use them up.
  Wait(15);

  const std::pair<const char*, size_t> cases[] = {{"fetch-in-game-messages", 3},
                                                  {"fetch-game-data", 3},
                                                  {"adUnitIds", 5},
                                                  {"get-offers", 2},
                                                  {"get-user-offers", 1},
                                                  {"create-user-offer", 1},
                                                  {"update-user-offer-state", 1},
                                                  {"emailHash", 1},
                                                  {"revenues/admob", 1}};
  for (const auto& [path, attempts] : cases) EXPECT_EQ(Sent(path).size(), attempts) << path;
  // Nine calls give eight errors, as PostAdMobRevenue takes no callback. Each of the others
  // reports once, after its last attempt, however many it made.
  EXPECT_EQ(got.errors, std::vector<std::string>(8, "HTTP/1.1 503 Service Unavailable"));
}

TEST_F(EndpointsTest, ReportsAVpnOnlyWhenItsCheckIsNotSkipped) {
  for (const bool isSkipped : {false, true}) {
    Service().CheckVPN(Client(), {}, {}, nullptr, nullptr, isSkipped, /*isVpnDetected=*/true);
    // Start-up has sent a check of its own, so the newest request is the one to read.
    EXPECT_EQ(Sent("sanityCheck").back()["headers"]["vd"], isSkipped ? "false" : "true");
  }
}

TEST_F(EndpointsTest, DescribesTheUserInTheAdCalls) {
  Client().GetAdUnitIds(nullptr, nullptr);
  // The token hashes the event id followed by the second argument, "a" + "bc". The network is left
  // unset and must still be sent, as an empty string.
  Client().PostAdMobRevenue({.eventId = "a", .amount = "0.01"}, "bc");
  EXPECT_EQ(Sent("adUnitIds").at(0)["target"],
            "/get/adUnitIds?packageId=example.tarsen.helixtower&gameVersion=1.0.0&sdkVersion=0.0.33"
            "&googleAdId=ad-id&userId=local-player&idfv=set-id&c_adv=true");
  EXPECT_THAT(Sent("sanityCheck").at(0)["target"].AsText(),
              StartsWith("/get/sanityCheck?package="));
  EXPECT_EQ(Sent("sanityCheck").at(0)["headers"]["vd"], "false");

  const Json revenue = BodyOf("revenues/admob");
  EXPECT_EQ(revenue["token"], "a9993e364706816aba3e25717850c26c9cd0d89d");  // SHA-1 of "abc"
  EXPECT_EQ(revenue["userId"], "local-player");
  EXPECT_EQ(revenue["network"], "");
}

// Built on ClientTest because the country has to be set before start-up. Consent is given in the
// first launch and is in force from the start of the second; its withdrawal must then work within
// that launch, without another restart.
TEST_F(ClientTest, StopsSendingTheAdvertisingIdOnceConsentIsWithdrawn) {
  Set("/standins/consent/country", "\"DE\"");
  Wait(1);
  app->StandIns().Perform("consent", JsonObject{{"consent", true}});
  Relaunch();
  StartUp();
  // The name ends the request's path, which lets Sent tell the two calls apart.
  Client().GetMetaConfig("before", nullptr, nullptr);
  app->StandIns().Perform("consent", JsonObject{{"consent", false}});
  Wait(1);
  Client().GetMetaConfig("after", nullptr, nullptr);
  EXPECT_THAT(Sent("before").at(0)["target"].AsText(), HasSubstr("&idfa="));
  EXPECT_THAT(Sent("after").at(0)["target"].AsText(), Not(HasSubstr("&idfa=")));
}

TEST_F(EndpointsTest, KeepsACommandIdWithinItsPathSegment) {
  Outcome<CommandResponce> got;
  // A blank id names no command, and "." or ".." would be resolved as a step in the path. All four
  // are refused before the call returns, so no wait is needed.
  for (const char* id : {"", " ", ".", ".."})
    Client().SendCommandId(id, got.onSuccess, got.onError);
  EXPECT_EQ(got.errors, std::vector<std::string>(4, "commandID is not valid"));

  // Slashes and the question mark are escaped, so the id stays one segment under /commands/ and
  // can't reach /get/ or start a query.
  Client().SendCommandId("../get/x?y", got.onSuccess, got.onError);
  EXPECT_EQ(Sent("%3Fy").at(0)["target"], "/commands/..%2Fget%2Fx%3Fy");
}

TEST_F(EndpointsTest, UploadsAnEventOverTheCommonParameters) {
  // The event brings its own "country", which replaces the common value but keeps its place in the
  // order; "level_idx" and "event" are new and go to the end. The common "event_type" is filled
  // from "event".
  Client().LogEvent(R"({"level_idx":3,"event":"mine","country":"own"})", nullptr, nullptr);
  const Json event = Uploaded("mine").at(0);
  std::string keys;
  for (const auto& [key, value] : event.AsObject()) keys += key + " ";
  EXPECT_EQ(keys,
            "session_id package_id game_version sdk_version idfa idfv user_id event_type "
            "operating_system operating_system_version is_limited_ad_tracking country city "
            "device_language mobile_brand_name mobile_marketing_name user_properties "
            "user_experiments level_idx event ");
  EXPECT_EQ(event["event_type"], "mine");
  EXPECT_EQ(event["country"], "own");
  EXPECT_EQ(event["operating_system"], "Android");
  EXPECT_THAT(event["operating_system_version"].AsText(), StartsWith("OS 13 / API-33"));
  EXPECT_EQ(event["is_limited_ad_tracking"], "false");
  EXPECT_FALSE(Sent("events").back()["headers"].Find("authorization"));

  // Text that isn't a JSON object can't be merged with the common parameters, so it travels whole
  // in a "message" field beside them. The error then carries the status as well as the backend's
  // body.
  Script(R"({"events": {"status": 500, "body": "busy"}})");
  Outcome<int> got;
  Client().LogEvent("not JSON", nullptr, got.onError);
  Wait(5);
  EXPECT_THAT(Sent("events").back()["body"].AsText(), HasSubstr(R"(\"message\":\"not JSON\")"));
  EXPECT_THAT(got.errors, ElementsAre("[LogEvent] Error: HTTP/500 HTTP/1.1 500 Internal Server "
                                      "Error\nResponse: busy"));
}

}  // namespace
}  // namespace BriskoApi
