/*
 * Decides once, at start, whether to show the revive offer. All conditions in IsDue must hold
 * together: a loaded video, an hour since each of two stored times, a closed "7day" panel, a high
 * enough level and few enough revives.
 */
#include "game/meta/revive_offer.h"

#include "base/clock.h"
#include "engine/storage/stored.h"
#include "game/core/config.h"
#include "game/meta/rewarded_video.h"
#include "game/meta/support.h"

using namespace hx;

namespace {

constexpr int kMostRevivesForAnOffer = 22;

// True too when nothing is stored, but not when it is unreadable.
bool IsAnHourAgo(std::string_view key) {
  const std::string stored = Stored::GetString(key);
  if (stored.empty()) return true;
  const std::optional<DateTime> time = DateTime::Parse(stored);
  // Exactly one hour is enough: a time stored at 10:00 passes at 11:00. A time in the future, as
  // after the clock was set back, does not pass.
  return time && WallClock::LocalNow() - *time >= TimeSpan::FromHours(1);
}

}  // namespace

void M_ChanceToGetReviveShowCheck::OnStart() {
  if (IsDue()) SetShown(Owner().FindChild("AnChanceToGetRevive"), true);
}

bool M_ChanceToGetReviveShowCheck::IsDue() const {
  const Ref<Object> sevenDayPanel = Owner().FindChild("7day");
  // A missing "7day" panel counts as closed, and its pointer is tested before its state is read.
  return RewardedVideo::IsManagerInitialised() && RewardedVideo::IsLoaded() &&
         IsAnHourAgo("7dayUIOpenTime") && !(sevenDayPanel && sevenDayPanel->IsActiveSelf()) &&
         IsAnHourAgo(strLoginSeeAdGetReward) &&
         Stored::GetInt("currentLevel") >= Config::Variable(Config::ADForReviveLev) &&
         Stored::GetInt("revivemoney") <= kMostRevivesForAnOffer;
}
