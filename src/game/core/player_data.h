#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/date_time.h"

/// The player's progress and possessions: the static half of `Base`, and reached through it, as in
/// `Base::currentLevel`. They outlive the scene and are written through to the stored settings.
/// The currencies and flags change only through `mc::setPrefs` and the adders here.
class PlayerData {
 public:
  /// The number of skins, gift ids and hell stages that can be stored.
  static constexpr int kSlots = 20;
  using Slots = std::array<int, kSlots>;
  /// The skins that are put together from pumpkin pieces.
  static constexpr int kFrankSkin = 6;
  static constexpr int kVampireSkin = 7;

  /// 0 for the first level.
  static inline int currentLevel;
  /// Layers dug in dig levels.
  static inline int currentDepth;
  static inline int currentCoin;
  static inline int currentCrown;
  static inline int currentDiamond;
  /// Stamina.
  static inline int currentSpirit;
  /// Revive money.
  static inline int currentReverseMoney;
  static inline int currentTickets;
  static inline bool isVIP;
  static inline bool isNoAds;
  static inline bool isInifiteSpirite;
  static inline bool isInifiteRevive;

  static inline int currentSkin;
  /// One character per skin id, "1" when it is owned.
  static std::string strSkin;
  /// Pieces collected, by skin id.
  static inline Slots skinMaterial;
  /// Purchases, by gift id.
  static inline Slots shopDatas;
  /// The best percentage, by hell stage.
  static inline Slots hellDatas;
  static std::string strMaterial;
  static std::string strShopData;
  static std::string strHellData;

  /// The number of calendar days on which the game was played.
  static inline int loginDays;
  // In the form of `DateText`: the first start, the last start and the last round start.
  static inline std::string firstTime;
  static inline std::string lastTime;
  static inline std::string startTime;
  static inline int rewardsGot;
  static inline int rewardsTimes;
  static inline std::string lastrewards;
  static inline int testSkinLevel;
  static inline int testedSkinStat;
  /// 1 from the start of a hell stage until the next scene has reopened the stage list.
  static inline int crazyStat;
  static inline int vibrateOn = 1;
  /// Set once the stored data has been read in this run.
  static inline bool isLoaded = false;

  /// Adds stamina. A capped addition stops at `SpiritMax`, but never takes away what is above it.
  static void AddUserSprite(int count, bool capped);
  static void AddRiviveMoney(int count);
  static void AddHellTicket(int count);

  // An id outside 0..19 reads as 0; writing to one is logged and changes nothing.
  static void setHellData(int stage, int percent);
  static int getHellData(int stage);
  /// Adds to a gift's purchase count.
  static void setShopData(int giftId, int count);
  static int getShopData(int giftId);
  /// Adds to a skin's pieces.
  static void setMaterialData(int skinId, int count);
  static int getMaterialData(int skinId);

  static bool hasGotSkin(int skinId);
  /// Whether the stored data has been read in this run: before that, adding to it would be lost.
  static bool IsLoaded() { return isLoaded; }
  static bool HasStamina() { return isInifiteSpirite || currentSpirit > 0; }

  static float spendedMoney();
  static void SetSpendedMoney(float money);

  /// Year, month, day, minute and second joined by "#". The hour is left out.
  static std::string DateText(hx::DateTime time);
  /// Whether a text has the five or more parts of a date text.
  static bool IsDateText(std::string_view text);
  /// Whether a text is a date text of the same calendar day as `time`.
  static bool IsSameDay(std::string_view dateText, hx::DateTime time);
  /// Whether `time` falls on a calendar day after that of a date text, or the text is none.
  static bool IsDayAfter(std::string_view dateText, hx::DateTime time);
  /// The time since 1970 in seconds, or else in milliseconds.
  static int64_t GetTimeStamp(bool seconds);

  /// Reads `currentLevel` from the stored settings.
  static void LoadLevel();
  /// Reads the owned skins, the current skin and the skin pieces from the stored settings.
  static void LoadSkins();
  /// Adds 1 to a stored counter such as "ReviveCount".
  static void CountOne(std::string_view key);
  /// Stores 0 under the counters of one attempt's revives and power-ups.
  static void ClearAttemptCounters();
  /// Reads everything but the skins from the stored settings, and counts the day.
  static void Load();

 private:
  static void CountLoginDay();
};
