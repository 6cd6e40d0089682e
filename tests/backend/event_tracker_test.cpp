/*
 * Drives the event tracker through sessions, levels, games and scores, and compares what reaches
 * the backend by its two ways: tracked events, sent as payloads, and uploaded analytics events.
 * Time decides much of this, so the tests either run frames with Wait or make the wall clock jump.
 * Stored counters and status settings are put in place before StartUp, which is when the tracker
 * first gets to work with them.
 */
#include "base/clock.h"
#include "brisko/gameapi/common.pb.h"
#include "client_fixture.h"
#include "engine/storage/stored.h"

namespace BriskoApi {
namespace {

using namespace hx;
namespace api = brisko::gameapi;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class EventTrackerTest : public ClientTest {
 protected:
  static EventTracker& Tracker() { return *Service().EventTracker(); }

  // Needs at least one such event, as at(0) throws otherwise; with several, it shows the first.
  std::string Payload(std::string_view name) { return Tracked(name).at(0)[name].Dump(); }

  std::vector<int64_t> Scores() {
    std::vector<int64_t> scores;
    for (const Json& event : Tracked("scoreUpdate")) {
      scores.push_back(event["scoreUpdate"]["score"].AsInteger());
    }
    return scores;
  }
};

TEST_F(EventTrackerTest, ReportsASessionsEndAtTheNextLaunch) {
  StartUp();
  const std::string first = Tracker().SessionId();
  EXPECT_THAT(Tracked("firstLaunch"), SizeIs(1));
  EXPECT_THAT(Tracked("sessionEnd"), IsEmpty());
  WallClock::Advance(TimeSpan::FromSeconds(100));  // as if in the background
  // The jump, the second that StartUp waits and this half second make about 101.5 s; the length is
  // reported in whole seconds, as 101s.
  Wait(0.5);

  Relaunch();
  StartUp();
  EXPECT_THAT(Tracked("firstLaunch"), IsEmpty());
  EXPECT_EQ(Tracked("sessionEnd").at(0)["sessionId"], first);
  EXPECT_EQ(Tracked("sessionEnd").at(0)["sessionEnd"]["length"], "101s");
  EXPECT_NE(Tracked("sessionStart").at(0)["sessionId"], first);

  Tracker().TrackSessionKeepAlive();  // the analytics queue moves only when an event joins it
  Wait(3);
  EXPECT_EQ(Uploaded("session_end").at(0)["length"], "101s");
  // The count is kept across launches, so the second launch reports 2.
  EXPECT_EQ(Uploaded("session_start").back()["total_sessions_played"], 2);
}

TEST_F(EventTrackerTest, KeepsAliveAtTheAnswersIntervalAndResetsAtTheSettings) {
  // The interval comes with the status answer, so it has to be set before StartUp asks for it.
  Set("/backend/status/keepAliveMinutes", "1");
  StartUp();
  // StartUp has already waited a second, so this ends at about 59 s, just short of the first
  // minute; the next wait ends at about 121 s, just past the second.
  Wait(58);
  EXPECT_THAT(Tracked("sessionKeepAlive"), IsEmpty());
  Wait(62);
  EXPECT_THAT(Tracked("sessionKeepAlive"), SizeIs(2));

  const std::string session = Tracker().SessionId();
  // After four minutes a reset keeps the session, and one minute later it replaces it. The first
  // call therefore doesn't restart the count. A new session within a launch sends no second
  // "firstLaunch".
  WallClock::Advance(TimeSpan::FromMinutes(4));
  Tracker().ResetSession();
  EXPECT_EQ(Tracker().SessionId(), session);
  WallClock::Advance(TimeSpan::FromMinutes(1));
  Tracker().ResetSession();
  EXPECT_NE(Tracker().SessionId(), session);
  EXPECT_EQ(Tracked("sessionEnd").at(0)["sessionId"], session);
  EXPECT_THAT(Tracked("firstLaunch"), SizeIs(1));
}

TEST_F(EventTrackerTest, ReportsLevelsGamesAndBoostersBothWays) {
  // The counters are kept per outcome and difficulty: 2 medium starts become 3 and 6 failures
  // without difficulty become 7, while the overall count starts from nothing and reaches 1.
  Stored::SetInt("BK_STATS_TOTAL_GAMES_Start_BY_DIFFICULTY_Medium", 2);
  Stored::SetInt("BK_STATS_TOTAL_GAMES_Fail_BY_DIFFICULTY_None", 6);
  StartUp();
  Tracker().LevelStart(2, true, api::HARD);
  // Index 0 and a false boss flag are left out of the payload, but a score of 0 is written.
  // Likewise a difficulty of NONE is missing from the payload, while the analytics event gives it
  // as 0.
  Tracker().LevelComplete(0, false, 0, 3, api::EASY);
  Tracker().LevelFailed(4, true, 70, 0, api::NONE);
  Tracker().GameStart(api::MEDIUM);
  Tracker().GameComplete(9, true, api::MEDIUM);
  Tracker().GameFail(5, false, api::NONE);
  Tracker().CoinsBoosterStart(120.5f);
  Tracker().CoinsBoosterEnd();
  Wait(3);

  EXPECT_EQ(Payload("levelStart"), R"({"index":2,"isBoss":true,"difficulty":"HARD"})");
  EXPECT_EQ(Payload("levelComplete"), R"({"score":0,"stars":3,"difficulty":"EASY"})");
  EXPECT_EQ(Payload("levelFail"), R"({"index":4,"score":70,"stars":0,"isBoss":true})");
  EXPECT_EQ(Payload("gameStart"), R"({"difficulty":"MEDIUM","totalGamesPlayed":3})");
  EXPECT_EQ(Payload("gameWin"),
            R"({"score":9,"isHighscore":true,"totalGamesCompleted":1,"difficulty":"MEDIUM"})");
  EXPECT_EQ(Payload("gameFail"), R"({"score":5,"totalGamesCompleted":7})");
  EXPECT_EQ(Stored::GetInt("BK_STATS_TOTAL_GAMES_PLAYED"), 1);
  EXPECT_EQ(Uploaded("level_failed").at(0)["difficulty"], 0);
  EXPECT_EQ(Uploaded("game_fail").at(0)["total_games_played"], 7);

  const Json booster = Uploaded("coins_booster_start").at(0);
  const auto time = [&](const char* name) {
    return DateTime::Parse(booster[name].AsText()).value();
  };
  EXPECT_EQ((time("expires_at") - time("started_at")).TotalSeconds(), 120.5);
  EXPECT_EQ(Tracked("coinsBoosterSessionFinish").at(0)["coinsBoosterSessionFinish"]["sessionId"],
            Tracker().SessionId());
}

TEST_F(EventTrackerTest, SendsTheLatestScoreAfterTheCooldownUnlessItsLevelHasEnded) {
  StartUp();
  Tracker().ReportScore(5, false);
  // The 10 replaces the 5 while the cooldown runs, so only the 10 is sent when it ends, between 28
  // and 30 s.
  Tracker().ReportScore(10, false);
  Wait(28);
  EXPECT_THAT(Scores(), IsEmpty());
  Wait(2);
  // The 20 is flagged and goes out without waiting, or the 30 would have replaced it. The 30
  // waits, and the level's end discards it.
  Tracker().ReportScore(20, true);
  Tracker().ReportScore(30, false);
  Tracker().LevelComplete(1, false, 30, 0, api::NONE);
  Wait(60);
  EXPECT_THAT(Scores(), ElementsAre(10, 20));
}

TEST_F(EventTrackerTest, SendsAScoreAtOnceEachTimeItClimbsToTheChallengeLimit) {
  Set("/backend/status/challengeLimit", "100");
  StartUp();
  // With a limit of 100, the 99 is below it, the 100 reaches it and is sent, and the 120 only
  // stays above. The 50 drops below, so the 130 counts as a new climb. All this takes half a
  // second, too short for the cooldown to send anything.
  for (const int score : {99, 100, 120, 50, 130}) {
    Tracker().ReportScore(score, false);
    Wait(0.1);
  }
  EXPECT_THAT(Scores(), ElementsAre(100, 130));
}

}  // namespace
}  // namespace BriskoApi
