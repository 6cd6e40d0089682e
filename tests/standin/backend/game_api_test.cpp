/*
 * Sends the game's requests to a backend and checks the statuses, coins and messages that follow.
 * A score goes through several helpers: its query is written, signed with a key registered for the
 * device "phone" and sent to a score endpoint, after which the balance and the message queue show
 * what was paid. Registering a key replaces the one before, and fetching messages takes them out
 * of the queue, so the order of these calls matters. The clock stands still unless a test moves
 * it. The last test calls GameApi without a server, to lose pushes in an order of its choice.
 */
#include "standin/backend/game_api.h"

#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "backend_fixture.h"
#include "base/text.h"
#include "standin/backend/database.h"

namespace standin {
namespace {

using namespace hx;

class GameApiTest : public BackendTest {
 protected:
  Json GameData(const std::string& kind) {
    return Ask("/android/data/v2/fetch-game-data?",
               R"({"user":{"userId":"ada"},"desiredDataInResponse":[")" + kind + "\"]}")
        .body["results"]
        .AsArray()
        .at(0);
  }
  Json Balance() { return GameData("ACCOUNT_BALANCE")["accountBalance"]["coinsBalance"]; }

  // The extra members follow the userId object directly, so they must begin with a comma:
  // ,"offerId":7 gives {"userId":{"userId":"ada"},"offerId":7}.
  Answer AskAsAda(const std::string& target, const std::string& members = "") {
    return Ask(target, R"({"userId":{"userId":"ada"})" + members + "}");
  }
  Json CreateOffer() {
    return AskAsAda("//android/offers/v2/create-user-offer?", R"(,"offerId":7)").body["userOffer"];
  }
  int Settle(const Json& offer, std::string_view action) {
    // Dump writes the id as JSON, so an id that is text keeps its quotes in the body.
    return AskAsAda("//android/offers/v2/update-user-offer-state?",
                    fmt::format(R"(,"offerId":{},"offerAction":"{}")", offer["id"].Dump(), action))
        .status;
  }

  /// Registers a new key for the device "phone", as each launch of the game does.
  Crypto::RsaKey RegisterKey() {
    Crypto::RsaKey key = Crypto::RsaKey::Generate();
    Register(key);
    return key;
  }
  void Register(const Crypto::RsaKey& key) {
    // Encoded twice, so one decoding is not enough to get the key back: a plus sign in the Base64
    // becomes %2B and then %252B.
    const std::string encoded = UrlEncode(UrlEncode(Crypto::ToBase64(key.PublicDer())));
    EXPECT_EQ(Ask("/post/game-key?idfv=phone&publicKey=" + encoded).status, 200);
  }
  /// Ada's score from "phone", timed `late` seconds before the backend's clock.
  static std::string ScoreQuery(int64_t late = 0) {
    return fmt::format("user_id=ada&idfv=phone&score=3&timestamp={}",
                       WallClock::UtcNow().ToUnixSeconds() - late);
  }
  static std::string Signed(const Crypto::RsaKey& key, const std::string& query) {
    // The signature covers the query exactly as written, up to but not including "&signature=". It
    // is appended as plain Base64, without URL encoding.
    return query + "&signature=" + Crypto::ToBase64(key.Sign(query));
  }
  // Makes a new key on each call, so a query from an earlier call no longer matches the key held
  // for "phone".
  std::string SignedQuery() { return Signed(RegisterKey(), ScoreQuery()); }

  const std::string fetch = "/android/messaging/v2/fetch-in-game-messages?";
};

TEST_F(GameApiTest, ChecksCredentialsAndTheEventsToken) {
  EXPECT_EQ(Ask("/ios/status/v2?", "{}").body["userId"], "ada");
  // The right name and password do not open the events path, which wants the token instead.
  EXPECT_EQ(Ask("/events", R"({"message":"{}"})").status, 401);

  header = "Authorization: Basic " + Crypto::ToBase64("game:guess");
  EXPECT_EQ(Ask("/ios/status/v2?", "{}").status, 401);

  // The scheme's name may be in either case and be followed by more than one space, but the case
  // after the loop shows that it needs at least one.
  for (const std::string scheme : {"basic ", "BASIC  "}) {
    header = "Authorization: " + scheme + Crypto::ToBase64("game:secret");
    EXPECT_EQ(Ask("/ios/status/v2?", "{}").status, 200) << scheme;
  }
  header = "Authorization: Basic" + Crypto::ToBase64("game:secret");
  EXPECT_EQ(Ask("/ios/status/v2?", "{}").status, 401);

  header = "x-api-token: token";
  EXPECT_EQ(Ask("/events", R"({"message":"{}"})").status, 200);
  // The token in turn does not open the paths that want a name and password, while the public
  // configuration asks for neither.
  EXPECT_EQ(Ask("/get/adUnitIds").status, 401);
  EXPECT_EQ(Ask("/public-pennant/conf/default_ad_unit_ids_a.b.json").status, 200);
}

TEST_F(GameApiTest, PaysOnlyForScoresSignedWithTheRegisteredKey) {
  // Must come before the next line, whose new key makes this signature worthless although it was
  // sound when made.
  const std::string underOldKey = SignedQuery();
  const std::string query = SignedQuery();
  // One query per way to cheat: a replaced key, a changed score, a member added after the
  // signature, another device, and no signature at all.
  for (const std::string& forged :
       {underOldKey, ReplaceAll(query, "score=3", "score=4"), query + "&amount=9",
        ReplaceAll(query, "phone", "other"), query.substr(0, query.find("&signature"))}) {
    EXPECT_EQ(Ask("/webhooks/game-score?" + forged).status, 403) << forged;
  }
  EXPECT_EQ(Balance(), "0");

  EXPECT_EQ(Ask("/webhooks/game-score?" + query).status, 200);
  EXPECT_EQ(Balance(), "100");
  EXPECT_EQ(AskAsAda(fetch).body["messages"].AsArray().at(0)["balanceUpdatePayload"],
            Json::Parse(R"({"coins":"100","coinsAdded":"100"})"));
  // The fetch above took the message out, so the payment is announced once.
  EXPECT_TRUE(AskAsAda(fetch).body["messages"].AsArray().empty());
}

// 403 and 409 read as refusals to the game, which then does not send the score again.
TEST_F(GameApiTest, PaysASignedScoreOnceAndOnlyNearItsOwnClock) {
  const Crypto::RsaKey key = RegisterKey();
  // Kept as one string because it is sent again below, where the same bytes must be refused as
  // already paid.
  const std::string early = Signed(key, ScoreQuery(600));
  // The cases run in order. Both ends of the window are included: 600 s early or late is paid, 601
  // s is refused with 403. The last case repeats a paid score and gets 409.
  const std::pair<std::string, int> cases[] = {
      {Signed(key, "user_id=ada&idfv=phone&score=3"), 403},
      {Signed(key, ScoreQuery(601)), 403},
      {Signed(key, ScoreQuery(-601)), 403},
      {Signed(key, ReplaceAll(ScoreQuery(), "timestamp=", "timestamp=x")), 403},
      {Signed(key, "user_id=ada&idfv=phone&score=3&timestamp=-1"), 403},
      {Signed(key, "user_id=ada&idfv=phone&score=3&timestamp=4102444800"), 403},
      {early, 200},
      {Signed(key, ScoreQuery(-600)), 200},
      {early, 409},
  };
  for (const auto& [query, status] : cases) {
    EXPECT_EQ(Ask("/webhooks/game-score?" + query).status, status) << query;
  }
  // Both endpoints share the record of paid scores, so switching to the other one does not pay
  // again.
  EXPECT_EQ(Ask("/webhooks/game-score/async?" + early).status, 409);
  // Two of the queries above were paid, at 100 coins each.
  EXPECT_EQ(Balance(), "200");
}

// Anyone with the game's credentials can register a public key, the one that signed a paid score
// included.
TEST_F(GameApiTest, RefusesAPaidScoreWhateverHappensToTheKey) {
  const Crypto::RsaKey key = RegisterKey();
  const std::string paid = Signed(key, ScoreQuery());
  ASSERT_EQ(Ask("/webhooks/game-score?" + paid).status, 200);
  // Every change ends with the signing key registered again. With another key in place the answer
  // would be 403 for the signature, and the test would say nothing about the record of paid
  // scores.
  const std::pair<const char*, std::function<void()>> kChanges[] = {
      {"the same key again", [&] { Register(key); }},
      {"another key, then the same", [&] { RegisterKey(), Register(key); }},
      {"a restart", [&] { backend.emplace(folder, settings), Register(key); }},
  };
  for (const auto& [change, apply] : kChanges) {
    apply();
    EXPECT_EQ(Ask("/webhooks/game-score?" + paid).status, 409) << change;
    EXPECT_EQ(Ask("/webhooks/game-score/async?" + paid).status, 409) << change;
  }
  EXPECT_EQ(Balance(), "100");
}

TEST_F(GameApiTest, RefusesIdsLongerThanAnyThePlatformGives) {
  const std::string huge(200'000, 'u');
  EXPECT_EQ(
      Ask("/android/data/v2/fetch-game-data?",
          R"({"user":{"userId":")" + huge + R"("},"desiredDataInResponse":["ACCOUNT_BALANCE"]})")
          .status,
      400);
  const std::string key =
      UrlEncode(UrlEncode(Crypto::ToBase64(Crypto::RsaKey::Generate().PublicDer())));
  EXPECT_EQ(Ask("/post/game-key?idfv=" + std::string(1000, 'd') + "&publicKey=" + key).status, 400);
  // A device id of 256 characters is still taken, so the refusal above comes from the length and
  // not from the key.
  EXPECT_EQ(Ask("/post/game-key?idfv=" + std::string(256, 'd') + "&publicKey=" + key).status, 200);

  backend.reset();
  Database file(folder + "/backend.sqlite", "");
  // In SQL the maximum over no rows is one row holding null, so this expects that the refused id
  // left no account behind, not even a shortened one.
  EXPECT_EQ(file.Query("SELECT max(length(user_id)) FROM accounts").at(0).at(0), Json());
}

// What the backend sends must not name an address that a request made up.
TEST_F(GameApiTest, NamesItsOwnAddressInWhatItSends) {
  host = "evil.example";
  // A score, a claimed offer and a credit each queue a message, which makes the three counted
  // below. All requests carry the made-up host.
  ASSERT_EQ(Ask("/webhooks/game-score?" + SignedQuery()).status, 200);
  ASSERT_EQ(Settle(CreateOffer(), "CONSUME"), 200);
  backend->Perform(JsonObject{{"credit", 5}});
  const std::string icon = fmt::format("http://127.0.0.1:{}/icons/coin.svg", backend->Port());
  const Json messages = AskAsAda(fetch).body["messages"];
  ASSERT_EQ(messages.AsArray().size(), 3u);
  for (const Json& message : messages.AsArray()) EXPECT_EQ(message["iconImage"], icon);

  // An icon address from the settings is sent as it stands; only without one does the backend name
  // its own.
  Set("/coins/iconImage", R"("https://cdn.example/coin.png")");
  backend->Perform(JsonObject{{"credit", 5}});
  EXPECT_EQ(AskAsAda(fetch).body["messages"].AsArray().at(0)["iconImage"],
            "https://cdn.example/coin.png");
}

// A relaunch listens on another port, and the game fetches the icon of a kept message from there.
TEST_F(GameApiTest, AKeptMessageNamesTheAddressOfTheLaunchThatSendsIt) {
  backend->Perform(JsonObject{{"credit", 5}});
  const int firstPort = backend->Port();
  backend.reset();
  // Held, so that the relaunch cannot come back to it.
  const int holder = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in first{AF_INET, htons(firstPort), {htonl(INADDR_LOOPBACK)}};
  // Binding is enough to keep the port taken; nothing needs to listen on it.
  ASSERT_EQ(bind(holder, reinterpret_cast<const sockaddr*>(&first), sizeof first), 0);
  backend.emplace(folder, settings);
  EXPECT_EQ(AskAsAda(fetch).body["messages"].AsArray().at(0)["iconImage"],
            fmt::format("http://127.0.0.1:{}/icons/coin.svg", backend->Port()));
  close(holder);
}

TEST_F(GameApiTest, MultipliesScoresWhileABoosterRuns) {
  const Crypto::RsaKey key = RegisterKey();
  const auto score = [&] {
    WallClock::Advance(TimeSpan::FromSeconds(1));  // a score of its own, not a replay
    Ask("/webhooks/game-score?" + Signed(key, ScoreQuery()));
  };
  // The event is pasted in as a member of the body, so it has to be a complete name and value.
  const auto track = [&](const std::string& event) {
    Ask("/webhooks/games/track-event?", R"({"user":{"userId":"ada"},)" + event + "}");
  };
  // Before 1970 every moment is below the mark of no booster, which must not count as one.
  WallClock::Freeze(DateTime::FromUnixSeconds(-1'000'000));
  Ask("/android/status/v2?", "{}");
  score();
  // The frozen clock reads 1969-12-20T10:13:20Z, so the booster still has more than 46 minutes to
  // run.
  track(R"("coinsBoosterSessionStart":{"expiresAt":"1969-12-20T11:00:00Z"})");
  score();
  // The booster's end is still ahead, so the plain rate of the next score is due to this event and
  // not to the time.
  track(R"("coinsBoosterSessionFinish":{})");
  score();
  // 100 before the booster, 200 during it and 100 after it.
  EXPECT_EQ(Balance(), "400");

  WallClock::Freeze(DateTime::FromUnixSeconds(1'800'000'000));
  // The clock now reads 08:00:00 on that day. The next score falls at 08:00:01 and earns 200; five
  // minutes later the one after falls at 08:05:02, past the end, and earns 100, which takes 400 to
  // 700.
  track(R"("coinsBoosterSessionStart":{"expiresAt":"2027-01-15T08:05:00Z"})");
  score();
  WallClock::Advance(TimeSpan::FromMinutes(5));
  score();
  EXPECT_EQ(Balance(), "700");
}

TEST_F(GameApiTest, AnswersACommandOnceItHasRun) {
  const Json id = Ask("/webhooks/game-score/async?" + SignedQuery()).body["commandId"];
  // The first question gets 425 and the second the result, with no time passing in between on the
  // frozen clock.
  EXPECT_EQ(Ask("/commands/" + id.AsText()).status, 425);
  EXPECT_EQ(Ask("/commands/" + id.AsText()).body["balance"], 100);
  EXPECT_EQ(Ask("/commands/unknown").status, 404);
}

TEST_F(GameApiTest, KeepsTheAccountAcrossARestart) {
  backend->Perform(JsonObject{{"credit", 2500}});
  WallClock::Advance(TimeSpan::FromHours(1));
  backend.emplace(folder, settings);
  EXPECT_EQ(Balance(), "2500");
  EXPECT_EQ(GameData("EARNINGS_DATA")["earningsData"]["amountUsd"],
            Json::Parse(R"({"scale":2,"value":"+gA="})"));
  // The two hours added next use up exactly these 7200 s, so cashing out opens at zero and not a
  // second later.
  EXPECT_EQ(GameData("CASHOUT_DATA")["cashoutData"]["nextCashoutInSeconds"], 7200);
  WallClock::Advance(TimeSpan::FromHours(2));
  EXPECT_EQ(GameData("CASHOUT_DATA")["cashoutData"]["isCashoutEnabled"], true);
}

TEST_F(GameApiTest, KeepsServingFromMemoryWhenItsFileCannotBeWritten) {
  backend.reset();
  // The file has to go first, since a directory cannot be created over it.
  std::filesystem::remove(folder + "/backend.sqlite");
  std::filesystem::create_directory(folder + "/backend.sqlite");  // as unusable as a full disk
  backend.emplace(folder, settings);
  backend->Perform(JsonObject{{"credit", 30}});
  EXPECT_EQ(Balance(), "30");
}

TEST_F(GameApiTest, NamesTheKindOfDataThatTimedOut) {
  Set("/gameDataStatus/CASHOUT_DATA", "\"TIMEOUT\"");
  EXPECT_EQ(GameData("CASHOUT_DATA"), Json::Parse(R"({"status":"TIMEOUT","cashoutData":{}})"));
}

TEST_F(GameApiTest, PaysAnOfferOnceAndOnlyWhileItIsOpen) {
  // All three come from the one offer in the settings, yet each has an id of its own and is
  // settled by itself.
  const Json claimed = CreateOffer();
  const Json declined = CreateOffer();
  const Json forgotten = CreateOffer();
  EXPECT_EQ(claimed["offerId"], 7);
  EXPECT_EQ(claimed["rewardedVideoOfferConfiguration"]["placementId"], "bonus");

  EXPECT_EQ(Settle(claimed, "CONSUME"), 200);
  EXPECT_EQ(Settle(claimed, "CONSUME"), 409);
  EXPECT_EQ(Settle(declined, "DISMISS"), 200);
  EXPECT_EQ(Settle(declined, "CONSUME"), 409);
  // Claimed and declined offers leave the list, so only the untouched one remains.
  EXPECT_EQ(AskAsAda("//android/offers/v2/get-user-offers?").body["userOffers"],
            Json(JsonArray{forgotten}));

  // The offer's lifetime in the settings is 60 s, and at exactly 60 s it is already closed.
  WallClock::Advance(TimeSpan::FromSeconds(60));
  EXPECT_EQ(Settle(forgotten, "CONSUME"), 409);
  EXPECT_EQ(Balance(), "40");
}

// A socket that dies finds its unwritten frames lost before those written and not yet read, and
// the queue may have been emptied between two losses.
TEST(GameApiQueue, LostPushesComeBackInTheOrderInWhichTheyWereMade) {
  TempFolder folder;
  BackendSettings settings;
  settings.authName = "game";
  // Holds the callback of each push that the socket took. None is removed, so the index is the
  // order of sending: 0 for "first", 1 for "second", 2 for "third".
  std::vector<std::function<void()>> inFlight;
  bool isSocketOpen = true;
  GameApi api(folder.Path() + "/backend.sqlite", settings,
              [&](const std::string&, const std::string&, std::function<void()> onLost) {
                // Returning false tells the API that nobody took the message, and it keeps the
                // message for the next fetch.
                if (isSocketOpen) inFlight.push_back(std::move(onLost));
                return isSocketOpen;
              });
  const auto send = [&](const char* id) { api.Send("ada", JsonObject{{"id", id}}); };
  const auto fetched = [&] {
    const ServerReply reply =
        api.Handle({.method = "POST",
                    .target = "/android/messaging/v2/fetch-in-game-messages?",
                    .headers = {{"authorization", "Basic " + Crypto::ToBase64("game:")}},
                    .body = R"({"userId":{"userId":"ada"}})"});
    const Json body = Json::Parse(reply.body);
    std::vector<std::string> ids;
    for (const Json& message : body["messages"].AsArray()) {
      ids.push_back(message["id"].AsText());
    }
    return ids;
  };

  send("first");
  send("second");
  // Reports the later push lost before the earlier one; putting each back at the front or at the
  // end as it came would fail in one of the two halves of this test.
  inFlight[1]();
  inFlight[0]();
  EXPECT_THAT(fetched(), testing::ElementsAre("first", "second"));

  send("third");
  isSocketOpen = false;
  send("fourth");
  // "fourth" is already waiting when "third" is lost, so "third" has to go in ahead of it.
  inFlight[2]();
  EXPECT_THAT(fetched(), testing::ElementsAre("third", "fourth"));
}

}  // namespace
}  // namespace standin
