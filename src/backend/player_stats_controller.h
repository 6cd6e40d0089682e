#pragma once

#include <string>

#include "base/date_time.h"
#include "protocol/forward.h"

namespace BriskoApi {

/// The stored counts of sessions and games, and the current session's id and length.
class PlayerStatsController {
 public:
  using Difficulty = brisko::gameapi::Difficulty;
  enum class GameState { Start, Complete, Fail };

  /// Until `OnSessionStart`, the session id and length are those that the last launch left.
  PlayerStatsController();

  /// Counts a session and returns its new id.
  std::string OnSessionStart();
  void ResetSessionStartTime();
  /// Stores the whole seconds since the session began.
  void UpdateSessionLength();

  // Each counts one game and returns the new count of that difficulty.
  int OnGameStart(Difficulty difficulty);
  int OnGameComplete(Difficulty difficulty) { return Count(GameState::Complete, difficulty); }
  int OnGameFail(Difficulty difficulty) { return Count(GameState::Fail, difficulty); }

  int TotalGamesPlayed(Difficulty difficulty) const { return Total(GameState::Start, difficulty); }
  int TotalGamesComplete(Difficulty difficulty) const {
    return Total(GameState::Complete, difficulty);
  }
  int TotalGamesFail(Difficulty difficulty) const { return Total(GameState::Fail, difficulty); }

  hx::DateTime SessionStartTime() const { return sessionStartTime; }
  int TotalSessionsPlayed() const { return totalSessionsPlayed; }
  int SessionLengthInSec() const { return sessionLength; }
  const std::string& SessionId() const { return sessiodId; }

 private:
  static int Total(GameState state, Difficulty difficulty);
  static int Count(GameState state, Difficulty difficulty);

  int totalSessionsPlayed;
  int sessionLength;
  std::string sessiodId;
  hx::DateTime sessionStartTime;
};

}  // namespace BriskoApi
