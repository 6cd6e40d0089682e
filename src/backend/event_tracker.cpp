/*
 * Reports sessions, levels, games, scores and coin boosters to the game API as protobuf events
 * and, where analytics exists, as named events with parameters. The constructor opens the session
 * in `stats`, `Start` reports it, and `Update` has to be called regularly to keep its length and
 * send waiting scores. Methods for the current session build on `NewEvent`, and all events leave
 * through `Report`. `ReportScore` leaves a score in shared fields for `TrackScore`; the end of a
 * level or game sets it back to 0.
 */
#include "backend/event_tracker.h"

#include "backend/bk_api.h"
#include "backend/kit_access.h"
#include "base/clock.h"
#include "brisko/gameapi/game-events.pb.h"
#include "protocol/time.h"
#include "sdk/analytics/analytics.h"

namespace BriskoApi {
namespace {

using namespace hx;
using protocol::ToText;
using protocol::ToTimestamp;

/// Fills a LevelComplete or a LevelFail, and returns the same as analytics parameters.
template <class Payload>
JsonObject DescribeLevelEnd(Payload& payload, int levelIdx, bool isBoss, int score, int stars,
                            EventTracker::Difficulty difficulty) {
  payload.set_index(levelIdx);
  payload.set_is_boss(isBoss);
  // Score and stars are messages of their own, so a 0 that was set can be told from a value that
  // was never set.
  payload.mutable_score()->set_value(score);
  payload.mutable_stars()->set_value(stars);
  payload.set_difficulty(difficulty);
  return {{"level_idx", levelIdx},
          {"is_boss", isBoss},
          {"score", score},
          {"stars", stars},
          {"difficulty", static_cast<int>(difficulty)}};
}

/// Fills a GameWin or a GameFail, and returns the analytics parameters that the two share.
template <class Payload>
JsonObject DescribeGameEnd(Payload& payload, int score, bool isHighScore,
                           EventTracker::Difficulty difficulty, int count) {
  payload.set_difficulty(difficulty);
  payload.set_score(score);
  payload.set_is_highscore(isHighScore);
  // The count is the caller's: games won for a GameWin, games failed for a GameFail. It is left
  // out of the returned parameters because each caller adds it under a different name.
  payload.set_total_games_completed(count);
  return {{"difficulty", static_cast<int>(difficulty)},
          {"score", score},
          {"is_highscore", isHighScore}};
}

}  // namespace

// Members are initialised in the order of their declaration in the class, not of this list.
// `stats` must come first, and the previous id and length must be read before `OnSessionStart`
// opens the new session.
EventTracker::EventTracker(BKAPI& api, int cooldown, int sessionKeepAliveIntervalInMinutes)
    : api(api),
      cooldown(cooldown),
      sessionKeepAliveIntervalInMinutes(sessionKeepAliveIntervalInMinutes),
      prevSessionId(stats.SessionId()),
      prevSessionLength(stats.SessionLengthInSec()),
      sessionId(stats.OnSessionStart()) {}

// Stamps the event with the current session; the end of an earlier session has to call
// `BuildGameEvent` with its own id.
EventTracker::GameEvent EventTracker::NewEvent() const { return api.BuildGameEvent(sessionId); }

void EventTracker::Report(const GameEvent& event, const std::string& name, JsonObject parameters) {
  api.TrackEvent(event);
  if (const auto analytics = FindAnalytics()) analytics->LogEvent(name, std::move(parameters));
}

// The old session's end is reported before the new session's start.
void EventTracker::Start() {
  sessionKeepAliveTime = WallClock::UtcNow();
  TryTrackPreviosSessionEnd();
  TrackSessionStart();
  if (stats.TotalSessionsPlayed() == 1) TrackFirstLaunch();
  ResetScoreSendTimer();
}

void EventTracker::Update() {
  stats.UpdateSessionLength();
  // A waiting score goes out once `cooldown` has passed since the last sending, however often the
  // score changed meanwhile.
  if (needSendScoreUpdate && Time::Real() - timeSinceLastSending >= cooldown) TrackScore();
}

void EventTracker::ResetSession() {
  const TimeSpan interval = TimeSpan::FromMinutes(sessionKeepAliveIntervalInMinutes);
  // The present session goes on while the last sign of life, set by `Start` or
  // `TrackSessionKeepAlive`, is recent enough. With an interval of 30 minutes and a sign at 10:00,
  // a call at 10:30 sharp changes nothing, and one at 10:31 opens a new session.
  if (sessionKeepAliveTime + interval >= WallClock::UtcNow()) return;
  // Id and length must be saved before `stats` moves on to the new session; the report of the old
  // session's end needs both.
  prevSessionId = stats.SessionId();
  prevSessionLength = stats.SessionLengthInSec();
  stats.ResetSessionStartTime();
  sessionId = stats.OnSessionStart();
  TryTrackPreviosSessionEnd();
  TrackSessionStart();
  ResetScoreSendTimer();
}

void EventTracker::TryTrackPreviosSessionEnd() {
  // An empty id means that no earlier session is known, so there is no end to report.
  if (prevSessionId.empty()) return;
  GameEvent event = api.BuildGameEvent(prevSessionId);
  auto& end = *event.mutable_session_end();
  // The length comes from the stats, while `finished_at` is the time of this report. The two need
  // not add up to the old session's start.
  end.mutable_length()->set_seconds(prevSessionLength);
  *end.mutable_finished_at() = event.event_timestamp();
  Report(event, "session_end",
         {{"finished_at", ToText(end.finished_at())}, {"length", ToText(end.length())}});
}

void EventTracker::TrackSessionStart() {
  GameEvent event = NewEvent();
  auto& start = *event.mutable_session_start();
  *start.mutable_started_at() = ToTimestamp(stats.SessionStartTime());
  Report(event, "session_start",
         {{"started_at", ToText(start.started_at())},
          {"total_sessions_played", stats.TotalSessionsPlayed()}});
}

void EventTracker::TrackFirstLaunch() {
  GameEvent event = NewEvent();
  // The payload has no fields to set. Asking for it as mutable is enough to mark it as present,
  // which is what makes this a first launch event.
  event.mutable_first_launch();
  Report(event, "first_launch", {});
}

void EventTracker::TrackSessionKeepAlive() {
  // The same moment is reported as `alive_at` and used by `ResetSession` to judge whether the
  // session has lapsed.
  sessionKeepAliveTime = WallClock::UtcNow();
  GameEvent event = NewEvent();
  auto& aliveAt = *event.mutable_session_keep_alive()->mutable_alive_at();
  aliveAt = ToTimestamp(sessionKeepAliveTime);
  Report(event, "session_keep_alive", {{"alive_at", ToText(aliveAt)}});
}

void EventTracker::LevelStart(int levelIdx, bool isBoss, Difficulty difficulty) {
  GameEvent event = NewEvent();
  auto& start = *event.mutable_level_start();
  start.set_index(levelIdx);
  start.set_is_boss(isBoss);
  start.set_difficulty(difficulty);
  Report(
      event, "level_start",
      {{"level_idx", levelIdx}, {"is_boss", isBoss}, {"difficulty", static_cast<int>(difficulty)}});
}

void EventTracker::LevelComplete(int levelIdx, bool isBoss, int score, int stars,
                                 Difficulty difficulty) {
  GameEvent event = NewEvent();
  auto& payload = *event.mutable_level_complete();
  // The payload is filled while the arguments are evaluated. `Report` takes the event by
  // reference, so it sees the filled payload whatever the order of evaluation.
  Report(event, "level_complete",
         DescribeLevelEnd(payload, levelIdx, isBoss, score, stars, difficulty));
  // Keeps a waiting score of the finished level from being sent by a later `Update`, as
  // `TrackScore` skips 0.
  currentScore = 0;
}

void EventTracker::LevelFailed(int levelIdx, bool isBoss, int score, int stars,
                               Difficulty difficulty) {
  GameEvent event = NewEvent();
  auto& payload = *event.mutable_level_fail();
  Report(event, "level_failed",
         DescribeLevelEnd(payload, levelIdx, isBoss, score, stars, difficulty));
  currentScore = 0;
}

void EventTracker::GameStart(Difficulty difficulty) {
  // Counts the game first, so the number reported includes the one now starting.
  const int played = stats.OnGameStart(difficulty);
  currentScore = 0;
  GameEvent event = NewEvent();
  event.mutable_game_start()->set_difficulty(difficulty);
  event.mutable_game_start()->set_total_games_played(played);
  Report(event, "game_start",
         {{"difficulty", static_cast<int>(difficulty)}, {"total_games_played", played}});
}

void EventTracker::GameComplete(int score, bool isHighScore, Difficulty difficulty) {
  const int completed = stats.OnGameComplete(difficulty);
  currentScore = 0;
  GameEvent event = NewEvent();
  // Kept in a variable because the shared parameters still lack the count, which is added under
  // the name used for wins.
  JsonObject parameters =
      DescribeGameEnd(*event.mutable_game_win(), score, isHighScore, difficulty, completed);
  parameters.Set("total_games_completed", completed);
  Report(event, "game_win", std::move(parameters));
}

// The platform takes the count of failures under both of these misleading names.
void EventTracker::GameFail(int score, bool isHighScore, Difficulty difficulty) {
  const int failed = stats.OnGameFail(difficulty);
  GameEvent event = NewEvent();
  JsonObject parameters =
      DescribeGameEnd(*event.mutable_game_fail(), score, isHighScore, difficulty, failed);
  parameters.Set("total_games_played", failed);
  Report(event, "game_fail", std::move(parameters));
  currentScore = 0;
}

// Keeps only the latest score; those between two sendings are overwritten. Reaching the challenge
// limit sends at once, but only on the crossing. With a limit of 100, a score of 90 waits, 105 is
// sent, 110 waits again, and after a drop to 20 the next 100 is sent at once. A limit of 0 or less
// turns this off.
void EventTracker::ReportScore(int score, bool sendImmediately) {
  currentScore = score;
  needSendScoreUpdate = true;
  if (challengeLimit > 0) {
    const bool isAtLimit = score >= challengeLimit;
    sendImmediately |= isAtLimit && !challengeLimitAchivedReported;
    challengeLimitAchivedReported = isAtLimit;
  }
  if (sendImmediately) TrackScore();
}

void EventTracker::TrackScore() {
  // Returns before the timer is reset, so a waiting update stays marked and the next score above 0
  // can go out as soon as the cooldown allows.
  if (currentScore == 0) return;
  ResetScoreSendTimer();
  GameEvent event = NewEvent();
  event.mutable_score_update()->set_score(currentScore);
  Report(event, "score_update", {{"score", currentScore}});
}

// Also called when a session starts, so the cooldown runs from there until the first sending.
void EventTracker::ResetScoreSendTimer() {
  needSendScoreUpdate = false;
  timeSinceLastSending = Time::Real();
}

void EventTracker::CoinsBoosterStart(float remainingSeconds) {
  // One reading of the clock serves both times, so they lie exactly `remaining` apart.
  const DateTime now = WallClock::UtcNow();
  // Rounds to whole milliseconds: 2.5004 seconds become 2500.
  const TimeSpan remaining = TimeSpan::FromMilliseconds(std::round(remainingSeconds * 1000.0));
  GameEvent event = NewEvent();
  auto& start = *event.mutable_coins_booster_session_start();
  start.set_session_id(sessionId);
  *start.mutable_started_at() = ToTimestamp(now);
  *start.mutable_expires_at() = ToTimestamp(now + remaining);
  Report(event, "coins_booster_start",
         {{"coinbooster_session_id", sessionId},
          {"started_at", ToText(start.started_at())},
          {"expires_at", ToText(start.expires_at())}});
}

void EventTracker::CoinsBoosterEnd() {
  GameEvent event = NewEvent();
  auto& finish = *event.mutable_coins_booster_session_finish();
  // The booster has no id of its own. Start and end both carry the tracker's session id, so they
  // match only while the session stays the same.
  finish.set_session_id(sessionId);
  *finish.mutable_finished_at() = event.event_timestamp();
  Report(event, "coins_booster_end",
         {{"coinbooster_session_id", sessionId}, {"finished_at", ToText(finish.finished_at())}});
}

}  // namespace BriskoApi
