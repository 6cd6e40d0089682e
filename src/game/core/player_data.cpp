/*
 * Keeps the player's progress in static fields and mirrors it in the key-value store. Load and
 * LoadSkins fill the fields and replace missing or unusable values with defaults; changes are then
 * written through as they happen. Currencies go out through mc::setPrefs, which also refreshes the
 * display, while the per-skin, per-gift and per-stage numbers go through WriteSlot as one
 * comma-separated text. Attempt counters have no field and live in the store alone. Days are
 * compared through a text form of the date.
 */
#include "game/core/player_data.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/clock.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/static_reset.h"
#include "base/text.h"
#include "engine/storage/stored.h"
#include "game/core/config.h"
#include "game/core/mc.h"

using namespace hx;

namespace {

// One character per skin id, where '1' means owned.
constexpr char kFirstSkinOnly[] = "10000000000000000000";
// Must have as many numbers as Slots has entries, as LoadSlots turns down any other length.
constexpr char kEmptySlots[] = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
constexpr int kStartingTickets = 3;
/// Far beyond any player, and low enough for the scoring arithmetic not to overflow.
constexpr int kHighestLevel = 1'000'000;

bool IsSlot(int id) { return id >= 0 && id < PlayerData::kSlots; }

// An id outside the slots reads as 0, so callers need not check it.
int ReadSlot(const PlayerData::Slots& slots, int id) { return IsSlot(id) ? slots[id] : 0; }

void WriteSlot(std::string_view key, std::string& text, PlayerData::Slots& slots, int id,
               int value) {
  // An id outside the slots is logged and changes neither the array, the text nor the store.
  if (!IsSlot(id)) {
    Log::Error("[Game]: \"{}\" has no entry {}", key, id);
    return;
  }
  slots[id] = value;
  text.clear();
  // The text is rebuilt from all the slots, so the three copies agree after each write. The comma
  // comes only before later numbers: 3, 0, 5 becomes "3,0,5".
  for (const int each : slots) text += (text.empty() ? "" : ",") + ToText(each);
  Stored::SetString(key, text);
}

/// False when the stored text does not have twenty parts; the slots are then all 0.
bool LoadSlots(std::string_view key, std::string& text, PlayerData::Slots& slots) {
  text = Stored::GetString(key);
  slots = {};
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != slots.size()) {
    // A key that was never stored is the normal first start and gives no warning.
    if (Stored::Has(key)) Log::Warning("[Game]: the stored \"{}\" is not twenty numbers", key);
    text = kEmptySlots;
    return false;
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    const std::optional<int> value = ParseInt(parts[i]);
    if (!value) Log::Warning("[Game]: entry {} of the stored \"{}\" is not a number", i, key);
    // A bad part costs only its own slot: "4,x,7" at the start loads as 4, 0, 7. The text keeps
    // the bad part until the next WriteSlot.
    slots[i] = value.value_or(0);
  }
  return true;
}

void LoadOrResetSlots(std::string_view key, std::string& text, PlayerData::Slots& slots) {
  if (!LoadSlots(key, text, slots)) Stored::SetString(key, text);
}

/// A stored amount, which is never negative.
int LoadCount(std::string_view key, int fallback = 0) {
  // The -1 tells a missing key from a stored 0. Missing and negative values both give the
  // fallback, but only a stored one is worth a warning.
  const int count = Stored::GetInt(key, -1);
  if (count >= 0) return count;
  if (Stored::Has(key)) Log::Warning("[Game]: the stored \"{}\" is not a count", key);
  return fallback;
}

// Puts the static fields back to their starting values. A static field added to PlayerData belongs
// here too, or it would carry its old value across a reset.
const StaticReset kReset{[] {
  using P = PlayerData;
  for (int* count : {&P::currentLevel, &P::currentDepth, &P::currentCoin, &P::currentCrown,
                     &P::currentDiamond, &P::currentSpirit, &P::currentReverseMoney,
                     &P::currentTickets, &P::currentSkin, &P::loginDays, &P::rewardsGot,
                     &P::rewardsTimes, &P::testSkinLevel, &P::testedSkinStat, &P::crazyStat}) {
    *count = 0;
  }
  P::isVIP = P::isNoAds = P::isInifiteSpirite = P::isInifiteRevive = false;
  P::skinMaterial = P::shopDatas = P::hellDatas = {};
  P::strMaterial = P::strShopData = P::strHellData = kEmptySlots;
  P::firstTime = P::lastTime = P::startTime = P::lastrewards = "";
  P::strSkin = kFirstSkinOnly;
  P::vibrateOn = 1;
  P::isLoaded = false;
}};

}  // namespace

std::string PlayerData::strSkin = kFirstSkinOnly;
std::string PlayerData::strMaterial = kEmptySlots;
std::string PlayerData::strShopData = kEmptySlots;
std::string PlayerData::strHellData = kEmptySlots;

void PlayerData::Load() {
  isLoaded = true;
  isNoAds = Stored::GetInt("NoAds") != 0;
  isVIP = Stored::GetInt("vip") != 0;
  isInifiteSpirite = Stored::GetInt("inifiteSpirite") != 0;
  isInifiteRevive = Stored::GetInt("inifiteRevive") != 0;
  LoadOrResetSlots("strShopData", strShopData, shopDatas);
  LoadOrResetSlots("strHellData", strHellData, hellDatas);
  // Vibration is on until the player decides otherwise, and the default is written down at the
  // first start.
  if (!Stored::Has("vibrateOn")) Stored::SetInt("vibrateOn", 1);
  vibrateOn = Stored::GetInt("vibrateOn", 1);

  rewardsGot = LoadCount("rewardsGot");
  rewardsTimes = LoadCount("rewardsTimes");
  lastrewards = Stored::GetString("lastrewards");
  startTime = Stored::GetString("startTime");
  CountLoginDay();

  LoadLevel();
  currentSpirit = LoadCount("currentSpirit");
  currentCoin = LoadCount("currentCoin");
  currentDiamond = LoadCount("currentDiamond");
  currentCrown = LoadCount("currentCrown");
  currentReverseMoney = LoadCount("revivemoney");
  // The starting tickets are given only while no valid count is stored. A player who has used them
  // up has a stored 0 and keeps it.
  currentTickets = LoadCount("currentTickets", kStartingTickets);
  currentDepth = LoadCount("currentDepth");
  testedSkinStat = LoadCount("testedSkinStat");
  testSkinLevel = LoadCount("testSkinLevel");
}

// Counts the different days of play, not a streak: playing on one day and again three days later
// gives 2. It must run before lastTime is replaced, since the old text is what today is compared
// with.
void PlayerData::CountLoginDay() {
  const DateTime now = WallClock::LocalNow();
  firstTime = Stored::GetString("firstTime");
  lastTime = Stored::GetString("lastTime");
  loginDays = LoadCount("loginDays");

  // Without both texts the count starts over at 1 with today as the first day.
  if (firstTime.empty() || lastTime.empty()) {
    loginDays = 1;
    firstTime = DateText(now);
    Stored::SetString("firstTime", firstTime);
  } else if (IsDateText(lastTime) && !IsSameDay(lastTime, now)) {
    loginDays = SaturatingAdd(loginDays, 1);
  }
  // Written on each start, which also replaces an unreadable old text with one that can be
  // compared next time.
  lastTime = DateText(now);
  Stored::SetInt("loginDays", loginDays);
  Stored::SetString("lastTime", lastTime);
}

void PlayerData::LoadLevel() { currentLevel = std::min(LoadCount("currentLevel"), kHighestLevel); }

void PlayerData::LoadSkins() {
  strSkin = Stored::GetString("strSkin");
  currentSkin = LoadCount("currentSkin");
  if (strSkin.size() < kSlots) {
    if (Stored::Has("strSkin")) Log::Warning("[Game]: the stored \"strSkin\" is too short");
    strSkin = kFirstSkinOnly;
    // The worn skin goes back as well, since after the reset only the first one is owned.
    currentSkin = 0;
  }
  // The result is not used: unlike the shop and hell texts, missing material is not written back
  // here, and the slots are simply 0.
  LoadSlots("strMaterial", strMaterial, skinMaterial);
}

void PlayerData::AddUserSprite(int count, bool capped) {
  int stamina = SaturatingAdd(currentSpirit, count);
  if (capped) {
    // The cap holds back the gain but takes nothing away. With a maximum of 10, adding 3 to 9
    // gives 10, while adding 1 to 15 leaves 15.
    stamina = std::min(stamina, std::max(Config::Variable(Config::SpiritMax), currentSpirit));
  }
  mc::setPrefs("spirit", stamina);
}

void PlayerData::AddRiviveMoney(int count) {
  mc::setPrefs("revivemoney", SaturatingAdd(currentReverseMoney, count));
}

void PlayerData::AddHellTicket(int count) {
  mc::setPrefs("currentTickets", SaturatingAdd(currentTickets, count));
}

void PlayerData::setHellData(int stage, int percent) {
  // Replaces the stored percentage, so the caller must see to it that a better result is not
  // overwritten.
  WriteSlot("strHellData", strHellData, hellDatas, stage, percent);
}

int PlayerData::getHellData(int stage) { return ReadSlot(hellDatas, stage); }

void PlayerData::setShopData(int giftId, int count) {
  // Despite the name this adds to the slot: a count of 1 on top of 4 stores 5.
  WriteSlot("strShopData", strShopData, shopDatas, giftId,
            SaturatingAdd(getShopData(giftId), count));
}

int PlayerData::getShopData(int giftId) { return ReadSlot(shopDatas, giftId); }

void PlayerData::setMaterialData(int skinId, int count) {
  // Adds as setShopData does, so the count is the number of new pieces and not the new total.
  WriteSlot("strMaterial", strMaterial, skinMaterial, skinId,
            SaturatingAdd(getMaterialData(skinId), count));
}

int PlayerData::getMaterialData(int skinId) { return ReadSlot(skinMaterial, skinId); }

bool PlayerData::hasGotSkin(int skinId) {
  return skinId >= 0 && skinId < std::ssize(strSkin) && strSkin[skinId] == '1';
}

float PlayerData::spendedMoney() { return Stored::GetFloat("spendedMoney"); }

void PlayerData::SetSpendedMoney(float money) { Stored::SetFloat("spendedMoney", money); }

std::string PlayerData::DateText(DateTime time) {
  // Year, month, day, minute and second, without padding. The hour is not part of it, so two texts
  // can tell days apart but not the order of times within a day.
  return fmt::format("{}#{}#{}#{}#{}", time.Year(), time.Month(), time.Day(), time.Minute(),
                     time.Second());
}

// Four separators mean at least five parts, which is why IsDayAfter may read the first three
// without a check.
bool PlayerData::IsDateText(std::string_view text) { return std::ranges::count(text, '#') >= 4; }

bool PlayerData::IsSameDay(std::string_view dateText, DateTime time) {
  return IsDateText(dateText) &&
         dateText.starts_with(fmt::format("{}#{}#{}#", time.Year(), time.Month(), time.Day()));
}

bool PlayerData::IsDayAfter(std::string_view dateText, DateTime time) {
  if (!IsDateText(dateText)) return true;
  const std::vector<std::string> parts = Split(dateText, '#');
  const auto year = ParseInt(parts[0]), month = ParseInt(parts[1]), day = ParseInt(parts[2]);
  if (!year || !month || !day) return true;
  return std::tuple(time.Year(), time.Month(), time.Day()) > std::tuple(*year, *month, *day);
}

int64_t PlayerData::GetTimeStamp(bool seconds) {
  const TimeSpan sinceEpoch = WallClock::UtcNow() - DateTime::FromUnixSeconds(0);
  return std::llrint(seconds ? sinceEpoch.TotalSeconds() : sinceEpoch.TotalMilliseconds());
}

void PlayerData::CountOne(std::string_view key) {
  Stored::SetInt(key, SaturatingAdd(Stored::GetInt(key), 1));
}

void PlayerData::ClearAttemptCounters() {
  for (const char* key :
       {"ReviveCount", "BoostCount", "FlashCount", "ReviveUseCount", "ADReviveUseCount"}) {
    Stored::SetInt(key, 0);
  }
}
