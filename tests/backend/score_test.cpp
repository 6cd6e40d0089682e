/*
 * Submits scores through the sender and follows them to the verdict passed to its callback. A
 * score needs a key made on the device, a handshake that registers it, and a user named by the
 * status call; only then is the signed request sent. The tests stall, fail or drop one of these
 * steps by script and then check the verdicts in order, the number of requests and the no-internet
 * panel.
 */
#include "backend/score/key_worker.h"
#include "backend/score/score_stat_sender_handler.h"
#include "base/clock.h"
#include "client_fixture.h"
#include "content/kit/kit.h"
#include "engine/scene/find.h"
#include "sdk/core/ui_panel_no_internet_controller.h"

namespace BriskoApi {
namespace {

using namespace hx;
using namespace BriskoSDK;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ScoreTest : public ClientTest {
 protected:
  void Submit() {
    Assets::Find<ScoreStatSender>()->SubmitData(12, 340, /*isNewRecord=*/true, /*isBoss=*/false, {},
                                                [this](bool sent) { results.push_back(sent); });
  }
  void LeaveAndReturn() {
    Engine::Current().Pause();
    Engine::Current().Resume();
    Wait(1);
  }
  // Looks the panel up anew at each call and gives null while none is open.
  static auto NoInternetPanel() { return Find<UIPanelNoInternetController>(); }

  std::vector<bool> results;
};

TEST_F(ScoreTest, SendsAScoreThatTheBackendVerifies) {
  // Freezing before start-up makes the timestamp predictable; the pattern leaves its last digit
  // open, so a few seconds more do no harm.
  WallClock::Freeze(DateTime::FromUnixSeconds(4'000'000'000));
  StartUp();
  Submit();
  Wait(0.1);
  EXPECT_THAT(results, ElementsAre(true));
  // 342 characters and "==" are the Base64 form of 256 bytes, the size of a signature by a
  // 2048-bit RSA key.
  EXPECT_THAT(
      Sent("game-score").at(0)["target"].AsText(),
      ContainsRegex("\\?game_id=example.tarsen.helixtower&gameVersion=1.0.0&sdkVersion=0.0.33"
                    "&user_id=local-player&gaid=[^&]+&idfv=[^&]+&score=12&amount=340"
                    "&is_boss=False&is_new_record=True&apiLevel=2&timestamp=400000000."
                    "&signature=[A-Za-z0-9+/]{342}==$"));
  // The key is escaped twice, so "+" arrives as %252B; each escape counts as one of the 392
  // characters.
  EXPECT_THAT(Sent("game-key").at(0)["target"].AsText(),
              ContainsRegex("&publicKey=([A-Za-z0-9]|%252B|%252F){392}$"));
}

TEST_F(ScoreTest, FollowsAnAsynchronousScoreToItsBalance) {
  Set("/remoteConfig/ScoreStatSender", R"({"IsSendScoreAsync": true})");
  StartUp();
  Submit();
  Wait(3);
  EXPECT_EQ(ScoreStatSenderHandler::Balance, 100);

  // The score itself is still accepted, but its command can't be followed, and that alone makes
  // the verdict false.
  Script(R"({"commands/": {"status": 404}})");
  Submit();
  Wait(3);
  EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(ScoreTest, FailsAnAsynchronousScoreWithoutACommandAndGoesOnToTheNext) {
  Set("/remoteConfig/ScoreStatSender", R"({"IsSendScoreAsync": true})");
  // The client refuses ".." as a command id, so this score has nothing to follow. The entry
  // applies once, and the next score gets a usual answer.
  Script(R"({"game-score": {"body": {"commandId": ".."}, "times": 1}})");
  StartUp();
  Submit();
  Wait(0.1);
  Submit();
  Wait(15);
  EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(ScoreTest, HoldsAScoreUntilTheStatusCallNamesTheUser) {
  Script(R"({"status/v2": {"stall": true}})");
  // StartUp would fail here, as it waits for the status call that is stalled. The handshake
  // doesn't need the user and has already gone out.
  Wait(3);
  Submit();
  Wait(10);
  EXPECT_THAT(Sent("game-key"), SizeIs(1));
  EXPECT_THAT(results, IsEmpty());
  Script("{}");
  Wait(1);
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(ScoreTest, WaitsThreeSecondsForTheHandshake) {
  Script(R"({"game-key": {"stall": true}})");
  StartUp();
  Submit();
  Wait(2);
  Submit();
  // Now 3.5 s after the first score and 1.5 s after the second: only the first has used up its
  // three seconds, and the second is sent once the handshake ends.
  Wait(1.5);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_TRUE(log.Has("[ScoreSend]: Score NOT SENDED: Encryption handshake not completed."));
  Script("{}");
  Wait(1);
  EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(ScoreTest, RepeatsAFailedHandshakeOnlyOnReturnWithTheCompanionApp) {
  Script(R"({"game-key": {"status": 500, "times": 1}})");
  Set("/standins/links/companionAppInstalled", "false");
  StartUp();
  // Without the companion app a return repeats nothing, so the score below is refused. With it,
  // the first return repeats the handshake and the second finds it done, which makes two requests
  // in all.
  LeaveAndReturn();
  Submit();
  Wait(5);

  Set("/standins/links/companionAppInstalled", "true");
  LeaveAndReturn();
  LeaveAndReturn();
  Submit();
  Wait(1);
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_THAT(Sent("game-key"), SizeIs(2));
}

TEST_F(ScoreTest, RefusesScoresWhenNoKeyCanBeMade) {
  // The generator is replaced before start-up, when the key is made. Its exception must end in a
  // refused score, not in a request without a key.
  Engine::Use<KeyWorker>().generate = []() -> Crypto::RsaKey { throw Crypto::Error("no entropy"); };
  log.ExpectException("no entropy");
  StartUp();
  Submit();
  Wait(5);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_THAT(Sent("game-key"), IsEmpty());
}

TEST_F(ScoreTest, RetriesOnlyNetworkErrors) {
  StartUp();
  // A 504 counts as a network error like a dropped connection: one attempt and three repeats. A
  // 500 or an unreadable body is an answer, so it ends the score at once.
  const std::pair<const char*, size_t> cases[] = {{R"({"score": {"status": 500}})", 1},
                                                  {R"({"score": {"body": "<html>"}})", 1},
                                                  {R"({"score": {"status": 504}})", 4},
                                                  {R"({"score": {"drop": true}})", 4}};
  for (const auto& [script, requests] : cases) {
    // The record grows through the whole launch, so each case counts only what it adds.
    const size_t before = Sent("game-score").size();
    Script(script);
    Submit();
    Wait(5);
    EXPECT_EQ(Sent("game-score").size() - before, requests) << script;
  }
  EXPECT_THAT(results, ElementsAre(false, false, false, false));
}

// Sent twice in one second, a score is the same signed query, which the backend pays once; its
// refusal of the second is no network failure, so that one is not sent again.
TEST_F(ScoreTest, GivesUpAScoreThatTheBackendHasPaidAlready) {
  StartUp();
  Submit();
  Submit();
  Wait(5);
  EXPECT_THAT(results, ElementsAre(true, false));
  EXPECT_THAT(Sent("game-score"), SizeIs(2));
  EXPECT_TRUE(log.Has("HTTP/1.1 409 Conflict"));
}

TEST_F(ScoreTest, OpensTheNoInternetPanelOncePerLaunchAndClosesItOnSuccess) {
  StartUp();
  // Two drops, then an answer: the panel is open during the repeats, and the third attempt
  // succeeds and closes it.
  Script(R"({"score": {"drop": true, "times": 2}})");
  Submit();
  Wait(1.5);
  EXPECT_TRUE(NoInternetPanel());
  Wait(2);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_FALSE(NoInternetPanel());

  Script(R"({"score": {"drop": true}})");
  Submit();
  // Requests are failing again, but the panel has had its one showing in this launch.
  Wait(2);
  EXPECT_FALSE(NoInternetPanel());
}

TEST_F(ScoreTest, ClosesNoOtherPanelWhenThePlayerHasDismissedItsOwn) {
  StartUp();
  Script(R"({"score": {"drop": true}})");
  Submit();
  Wait(5);
  // The button closes the sender's own panel. The success that follows must not close whichever
  // panel is open by then, here "Bystander".
  NoInternetPanel()->OnRetryButtonClicked();
  Wait(1);
  content::UiEvents().OpenPanel("Bystander");

  Script("{}");
  Submit();
  Wait(2);
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_TRUE(FindByName("Bystander"));
}

TEST_F(ScoreTest, KeepsAScoreMadeOfflineUntilThePlayerResumes) {
  Set("/remoteConfig/ScoreStatSender", R"({"InternetCheckSeconds": 5})");
  StartUp();
  Wait(5);
  Set("/standins/network/reachability", "\"none\"");
  Submit();
  Wait(1);
  // No verdict and no request: the score is held, neither failed nor sent, until the button is
  // pressed with the network back.
  EXPECT_THAT(results, IsEmpty());
  EXPECT_THAT(Sent("game-score"), IsEmpty());

  Set("/standins/network/reachability", "\"wifi\"");
  NoInternetPanel()->OnRetryButtonClicked();
  Wait(1);
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(ScoreTest, RefusesAPlayerBlockedForFraud) {
  StartUp();
  BriskoMeta::Existing()->GetHandler<FraudSwitch>()->isBlocked = true;
  Submit();
  // There is no wait, as the refusal comes during Submit itself.
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_THAT(Sent("game-score"), IsEmpty());
}

}  // namespace
}  // namespace BriskoApi
