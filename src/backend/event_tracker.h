#pragma once

#include <string>

#include "backend/player_stats_controller.h"
#include "base/json.h"
#include "base/ref.h"
#include "protocol/forward.h"

namespace BriskoApi {

class BKAPI;

/// Reports the moments of play, each both to the platform's game API and to analytics.
/// A difficulty of `{}` is NONE; the other values are in "brisko/gameapi/common.pb.h".
class EventTracker : public hx::Tracked {
 public:
  using Difficulty = brisko::gameapi::Difficulty;

  /// Begins a session. `cooldown` is the least number of seconds between two score reports.
  EventTracker(BKAPI& api, int cooldown, int sessionKeepAliveIntervalInMinutes);

  // Sessions

  /// Reports the end of the previous launch's session and the start of this one.
  void Start();
  /// Once per frame: stores the session's length and sends a score that is due.
  void Update();
  /// Begins a new session if the last keep-alive is older than the interval.
  void ResetSession();
  /// Sends nothing in the first session of an installation.
  void TryTrackPreviosSessionEnd();
  void TrackSessionStart();
  void TrackFirstLaunch();
  void TrackSessionKeepAlive();
  const std::string& SessionId() const { return sessionId; }

  // Levels and games

  void LevelStart(int levelIdx, bool isBoss, Difficulty difficulty);
  void LevelComplete(int levelIdx, bool isBoss, int score, int stars, Difficulty difficulty);
  void LevelFailed(int levelIdx, bool isBoss, int score, int stars, Difficulty difficulty);
  void GameStart(Difficulty difficulty);
  void GameComplete(int score, bool isHighScore, Difficulty difficulty);
  void GameFail(int score, bool isHighScore, Difficulty difficulty);

  // Scores

  /// Sends the score at once when asked to or when it first reaches the challenge limit; otherwise
  /// the latest one goes out when the cooldown is over. A score of 0 is never sent.
  void ReportScore(int score, bool sendImmediately);
  /// Sends the latest score now.
  void TrackScore();
  /// 0 or less means none.
  void SetChallengeScoreLimit(int limit) { challengeLimit = limit; }
  void ResetScoreSendTimer();

  // Coin boosters

  void CoinsBoosterStart(float remainingSeconds);
  void CoinsBoosterEnd();

 private:
  using GameEvent = brisko::gameapi::events::GameEvent;

  GameEvent NewEvent() const;
  void Report(const GameEvent& event, const std::string& name, hx::JsonObject parameters);

  BKAPI& api;
  int cooldown;
  int sessionKeepAliveIntervalInMinutes;
  PlayerStatsController stats;
  std::string prevSessionId;
  int prevSessionLength;
  std::string sessionId;
  hx::DateTime sessionKeepAliveTime;

  int currentScore = 0;
  bool needSendScoreUpdate = false;
  /// The real clock's reading at the last score report.
  double timeSinceLastSending = 0;
  int challengeLimit = 0;
  bool challengeLimitAchivedReported = false;
};

}  // namespace BriskoApi
