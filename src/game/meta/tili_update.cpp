/*
 * Turns elapsed time into stamina and shows the count and the countdown. The start of the current
 * interval lives in the stored settings, so time away from the game counts too. Each frame either
 * marks stamina as full or passes to `Refill`, which reads the interval again before using it.
 */
#include "game/meta/tili_update.h"

#include "base/clock.h"
#include "base/culture.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/storage/stored.h"
#include "engine/ui/label.h"
#include "game/core/config.h"
#include "game/core/mc.h"
#include "game/core/player_data.h"
#include "game/meta/support.h"
#include "game/meta/ui.h"

using namespace hx;

namespace {

constexpr std::string_view kIntervalKey = "LastSpiritAddTime";
/// Stored while stamina is full.
constexpr std::string_view kNoInterval = "null";

}  // namespace

void TiliUpdate::OnStart() {
  Culture::SetCurrent({});
  ReadStored();
}

void TiliUpdate::ReadStored() {
  ReadIntervalStart();
  // Here -1 stands for nothing stored, and the value in memory stays.
  if (const int stored = Stored::GetInt("currentSpirit", -1); stored != -1) {
    PlayerData::currentSpirit = stored;
  }
}

void TiliUpdate::OnFrame() {
  if (PlayerData::currentSpirit <= 1) PlayerData::currentSpirit = Stored::GetInt("currentSpirit");

  const bool isFull = PlayerData::currentSpirit >= Config::Variable(Config::SpiritMax);
  const int secondsPerPoint = Config::Variable(Config::RespiritTime);
  if (isFull) {
    timeText->SetText("MAX");
    // This text is no time, so the first refill after a point is spent starts its interval at that
    // moment.
    Stored::SetString(kIntervalKey, kNoInterval);
  } else if (secondsPerPoint > 0) {
    Refill(secondsPerPoint);
  }
  SetShown(timeText, isFull || secondsPerPoint > 0);
  countText->SetText(ToText(PlayerData::currentSpirit));
}

void TiliUpdate::Refill(int secondsPerPoint) {
  ReadIntervalStart();
  // A clock set back gives 0 here, not a negative wait.
  const int elapsed =
      std::max(0, TruncateToInt((WallClock::LocalNow() - _timeLastAdd).TotalSeconds()));
  const int left = std::max(0, secondsPerPoint - elapsed);
  timeText->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
  // At 300 seconds a point, 65 elapsed show 03:55. After 650, two points are added and the new
  // interval starts now, without the 50 left over.
  if (elapsed <= secondsPerPoint) return;

  const Ref<mc> ball = mc::Instance();
  // Read before the points are added, because afterwards the count is no longer 0.
  const bool wasStranded = PlayerData::currentSpirit == 0 && ball && !ball->isActive;
  PlayerData::AddUserSprite(elapsed / secondsPerPoint, true);
  StartInterval();
  if (wasStranded) ball->Restart();
}

void TiliUpdate::ReadIntervalStart() {
  if (!_storedTime.empty() && Stored::Holds(kIntervalKey, _storedTime)) return;

  const std::string stored = Stored::GetString(kIntervalKey, kNoInterval);
  if (const std::optional<DateTime> time = UI::toDataTime(stored)) {
    _timeLastAdd = *time;
    _storedTime = stored;
    return;
  }
  if (stored != kNoInterval) {
    Log::Warning("[Game]: {} is not a time: \"{}\"", kIntervalKey, stored);
  }
  StartInterval();
}

void TiliUpdate::StartInterval() {
  _timeLastAdd = WallClock::LocalNow();
  // Makes the next read parse the text just stored, so that `_timeLastAdd` and `_storedTime` agree
  // again.
  _storedTime.clear();
  Stored::SetString(kIntervalKey, UI::toString(_timeLastAdd));
}
