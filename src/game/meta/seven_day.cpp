/*
 * Counts login days in the stored settings and paints the cells of the seven-day panel from that
 * count. `CheckToday` brings the stored count into `PlayerData` and, on a new calendar day, raises
 * it and hands out the day's stamina. A cell compares its own day number with
 * `PlayerData::rewardsTimes` to choose its marks, and takes its revives from the bundles that
 * `Activity7dayConfig` parsed. Cells read the count from memory, so a new day shows only in cells
 * drawn after it was counted.
 */
#include "game/meta/seven_day.h"

#include "base/clock.h"
#include "base/numbers.h"
#include "engine/scene/find.h"
#include "engine/storage/stored.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/csv.h"
#include "game/core/player_data.h"
#include "game/meta/support.h"

using namespace hx;

namespace {

constexpr int kDailyStamina = 10;
constexpr int kFirstDayRevives = 3;
constexpr int kLastDay = 7;
constexpr Color kClaimedGrey = Color::Hex(0x898989);

}  // namespace

void M_7dayShowCheck::CheckToday() {
  PlayerData::rewardsTimes = Stored::GetInt("rewardsTimes");
  PlayerData::lastrewards = Stored::GetString("lastrewards");
  PlayerData::rewardsGot = Stored::GetInt("rewardsGot");
  const DateTime now = WallClock::LocalNow();
  // A day counts once, however the clock is moved: one not after the last counted is no new day.
  if (!PlayerData::IsDayAfter(PlayerData::lastrewards, now)) return;

  // Reached once for each counted day, so the fail and revive counts start from zero again with
  // it.
  Stored::SetInt("FailCount", 0);
  Stored::SetInt("ReviveCount", 0);
  PlayerData::rewardsTimes = SaturatingAdd(PlayerData::rewardsTimes, 1);
  PlayerData::lastrewards = PlayerData::DateText(now);
  PlayerData::rewardsGot = 1;
  Stored::SetInt("rewardsTimes", PlayerData::rewardsTimes);
  Stored::SetString("lastrewards", PlayerData::lastrewards);
  Stored::SetInt("rewardsGot", PlayerData::rewardsGot);

  PlayerData::AddUserSprite(kDailyStamina, false);
  if (PlayerData::rewardsTimes == 1) PlayerData::AddRiviveMoney(kFirstDayRevives);
}

Ref<Activity7dayConfig> Activity7dayConfig::_instance;

Ref<Activity7dayConfig> Activity7dayConfig::instance() {
  // `LoadConfig` appends to the list, so it is repeated only while the list is empty; a second run
  // over a filled one would double the bundles.
  if (_instance && _instance->_7dayConfig.empty()) _instance->LoadConfig();
  return _instance;
}

void Activity7dayConfig::OnCreate() {
  _instance = this;
  LoadConfig();
}

void Activity7dayConfig::LoadConfig() {
  CSV table;
  if (!table.loadDataPublic(text)) return;
  for (int row = 1; row <= table.length; ++row) {
    GiftItem::loadItemData(row, _7dayConfig.emplace_back(), table);
  }
}

int Acitivity7DayInit::getDayNum() const { return ParseInt(Owner().Parent()->Name()).value_or(0); }

void Acitivity7DayInit::init() {
  const int day = getDayNum();
  // A parent whose name is not a number reads as day 0, and its cell is left as it is.
  if (day < 1 || day > kLastDay) return;

  const Ref<Activity7dayConfig> config = Activity7dayConfig::instance();
  const bool hasBundle = config && day <= std::ssize(config->_7dayConfig);
  const int revives = hasBundle ? config->_7dayConfig[day - 1].AmountOf(GiftItemType::Revive) : 0;
  ChildPart<Label>(Owner(), "count")->SetText("x" + ToText(revives));

  const std::string name = Localized(day == kLastDay ? "7_DAY" : "X_DAY", ToText(day));
  ChildPart<Label>(Owner(), "Text_has_get")->SetText(name);
  ChildPart<Label>(Owner(), "HasNotGet/Text_has_not_get")->SetText(name);

  const int today = PlayerData::rewardsTimes;
  // With a count of 3, cell 2 is dimmed and claimed, cell 3 has only today's mark, and cell 4 is
  // only dimmed.
  ShowMarks(day != today, day < today, day == today);
  // With a count of 9 the marks above show day 7 as claimed; this turns it back into today's cell
  // when it is due.
  if (day == kLastDay && today > kLastDay) ShowRepeatingDay();
}

void Acitivity7DayInit::ShowMarks(bool dimmed, bool claimed, bool today) {
  SetShown(Owner().FindChild("mengban"), dimmed);
  SetShown(Owner().FindChild("picHasGot"), claimed);
  SetShown(Owner().FindChild("nice"), today);
}

bool Acitivity7DayInit::IsRepeatingDayDue() {
  const std::optional<DateTime> claimed = DateTime::Parse(Stored::GetString("SignLoopDate"));
  // The limit is midnight: a claim at 23:59 yesterday is due again at 00:00, one at 09:00 today is
  // not.
  return !claimed || *claimed < WallClock::LocalNow().Date();
}

void Acitivity7DayInit::ShowRepeatingDay() {
  const bool isDue = IsRepeatingDayDue();
  if (isDue) ShowMarks(false, false, true);
  if (const auto button = PartOf<Image>(FindByName("7day/C/button"))) {
    button->SetColor(isDue ? kWhite : kClaimedGrey);
  }
}
