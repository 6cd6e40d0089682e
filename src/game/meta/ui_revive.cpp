/*
 * Prices a revive and carries it out for a dead ball. ShowReviveGuild, directly or through
 * ShowRevive, must run before a paid Revive, which charges the price left in `_reviveMoneyCount`.
 */
#include "base/clock.h"
#include "base/culture.h"
#include "base/numbers.h"
#include "engine/storage/stored.h"
#include "engine/ui/label.h"
#include "game/core/mc.h"
#include "game/core/player_data.h"
#include "game/meta/shop.h"
#include "game/meta/ui.h"

using namespace hx;

namespace {

constexpr std::string_view kTimePattern = "yyyy-MM-dd   HH:mm:ss";

}  // namespace

std::string UI::toString(DateTime time) { return time.Format(kTimePattern); }

// Parses with the pattern that toString writes, so the two must change together.
std::optional<DateTime> UI::toDataTime(std::string_view text) {
  return DateTime::ParseExact(text, kTimePattern);
}

void UI::ShowRevive(float) {
  ShowReviveGuild();
  reviveCountText->SetText("x" + ToText(_reviveMoneyCount));
  Culture::SetCurrent({});
  // The text "null" stands for no stored time, so later calls keep the first one.
  if (Stored::GetString("LastDieTime", "null") == "null") {
    Stored::SetString("LastDieTime", toString(WallClock::LocalNow()));
  }
}

void UI::ShowReviveGuild(float) {
  // A stored count of 2 makes the price 3.
  _reviveMoneyCount = SaturatingAdd(Stored::GetInt("ReviveCount"), 1);
}

void UI::Revive(bool instant) {
  // A tap or a video's answer can come after a restart has begun.
  if (mc::State != UserState::DEAD) return;
  PlayClickSound();
  if (!instant && !PlayerData::isInifiteRevive) {
    // A balance equal to the price is enough; otherwise the ball stays dead while the shop opens.
    if (_reviveMoneyCount > PlayerData::currentReverseMoney) {
      shopShowControll->ShowShop();
      return;
    }
    PlayerData::CountOne("ReviveUseCount");
    PlayerData::AddRiviveMoney(-_reviveMoneyCount);
  }
  mc::Instance()->Revive();
}
