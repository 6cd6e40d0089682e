/*
 * Keeps the counts of sessions and games in the store, with the session's own values also held in
 * memory. The constructor loads what the last launch left, so whoever reports that session must
 * read its id and length before the first update or session start overwrites them. Game counts
 * have no copy in memory and go to the store under a key built from state and difficulty.
 */
#include "backend/player_stats_controller.h"

#include <fmt/core.h>

#include "base/clock.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/storage/stored.h"

namespace BriskoApi {
namespace {

using namespace hx;

constexpr std::string_view kSessionsKey = "BK_STATS_TOTAL_SESSIONS_PLAYED";
constexpr std::string_view kGamesKey = "BK_STATS_TOTAL_GAMES_PLAYED";
constexpr std::string_view kSessionLengthKey = "BK_SESSION_LENGTH";
constexpr std::string_view kSessionIdKey = "BK_SESSION_ID";

// Start with difficulty 2 gives "BK_STATS_TOTAL_GAMES_Start_BY_DIFFICULTY_Medium"; a value without
// a name, such as 7, goes in as its number. Renaming or reordering the entries would cut players
// off from the counts they already have.
std::string KeyOf(PlayerStatsController::GameState state, int difficulty) {
  static constexpr const char* kStates[] = {"Start", "Complete", "Fail"};
  static constexpr const char* kDifficulties[] = {"None", "Easy", "Medium", "Hard", "Expert"};
  const bool isNamed = difficulty >= 0 && difficulty < std::ssize(kDifficulties);
  return fmt::format("BK_STATS_TOTAL_GAMES_{}_BY_DIFFICULTY_{}", kStates[static_cast<int>(state)],
                     isNamed ? kDifficulties[difficulty] : ToText(difficulty));
}

/// The last launch's session. An id that is not text, from a damaged file, is none: it cannot go
/// into the event that closes that session.
std::string StoredSessionId() {
  std::string id = Stored::GetString(kSessionIdKey);
  if (IsUtf8(id)) return id;
  Log::Warning("[BriskoApi] The stored session id is not text; the last session goes unreported");
  return {};
}

int Increment(std::string_view key) {
  const int count = SaturatingAdd(Stored::GetInt(key), 1);
  Stored::SetInt(key, count);
  Stored::Flush();
  return count;
}

}  // namespace

PlayerStatsController::PlayerStatsController()
    : totalSessionsPlayed(Stored::GetInt(kSessionsKey)),
      sessionLength(Stored::GetInt(kSessionLengthKey)),
      sessiodId(StoredSessionId()),
      sessionStartTime(WallClock::UtcNow()) {}

// The length stored here runs from `sessionStartTime`, which this method leaves alone. For a
// further session in the same launch, call ResetSessionStartTime first, or the new id starts with
// the old session's seconds.
std::string PlayerStatsController::OnSessionStart() {
  totalSessionsPlayed = Increment(kSessionsKey);
  sessiodId = NewGuid();
  Stored::SetString(kSessionIdKey, sessiodId);
  // Or a kill before the next frame would pair the new id with the old length.
  UpdateSessionLength();
  return sessiodId;
}

void PlayerStatsController::ResetSessionStartTime() { sessionStartTime = WallClock::UtcNow(); }

void PlayerStatsController::UpdateSessionLength() {
  sessionLength = TruncateToInt((WallClock::UtcNow() - sessionStartTime).TotalSeconds());
  Stored::SetInt(kSessionLengthKey, sessionLength);
  Stored::Flush();
}

// Raises two counts, the total over all difficulties and this difficulty's own, and returns the
// second. Completions and failures do not touch the total.
int PlayerStatsController::OnGameStart(Difficulty difficulty) {
  Increment(kGamesKey);
  return Count(GameState::Start, difficulty);
}

int PlayerStatsController::Total(GameState state, Difficulty difficulty) {
  return Stored::GetInt(KeyOf(state, difficulty));
}

int PlayerStatsController::Count(GameState state, Difficulty difficulty) {
  return Increment(KeyOf(state, difficulty));
}

}  // namespace BriskoApi
