#pragma once

#include <optional>

#include "game/core/csv.h"

/// The game's design tables, each loaded at its first use and kept for the run.
class Config {
 public:
  /// The rows of "variable.csv".
  enum Row {
    SpiritMax = 1,
    RespiritTime,
    RemoveADPrice,
    ADForSpirit,
    SpiritTradeRate1,
    SpiritTradeRate2,
    SpiritTradeRate3,
    ADForRevive,
    ReviveTradeRate1,
    ReviveTradeRate2,
    ReviveTradeRate3,
    EnterUseSpirit,
    FinishGiveSpirit,
    ADForSpiritMax,
    ADForReviveMax,
    ReviveConfirm,
    DaySpirit,
    ReviveRate,
    ProtectLevel,
    FailBlessCount,
    PumpinBoxCount,
    ShowNoadsCount,
    SkinTestCount,
    GiftStartLevel,
    GiftShowTime,
    ADForReviveLev,
  };

  /// The levels start over at the first row of "GradeSet.csv" after this many.
  static constexpr int kLevelRows = 300;

  static Config& Instance();

  /// A design variable: `Config::Variable(Config::SpiritMax)`.
  static int Variable(Row row) { return Instance().vardata().getInt(row, "NULL"); }
  /// The row of "GradeSet.csv" for a level index.
  static int LevelRow(int level) { return level % kLevelRows + 1; }

  const CSV& vardata() { return Cached(_vardata, "variable.csv"); }
  const CSV& skindata() { return Cached(_skindata, "skin.csv"); }
  const CSV& basedata() { return Cached(_basedata, "GradeSet.csv"); }
  const CSV& rewardsdata() { return Cached(_rewardsdata, "RewardSet.csv"); }
  const CSV& helldata() { return Cached(_helldata, "GradeSetHell.csv"); }
  const CSV& loginrewardsdata() { return Cached(_loginrewardsdata, "login_rewards.csv"); }
  const CSV& pumpindata() { return Cached(_pumpindata, "pumpin.csv"); }

 private:
  static const CSV& Cached(std::optional<CSV>& table, std::string_view fileName);

  std::optional<CSV> _vardata;
  std::optional<CSV> _skindata;
  std::optional<CSV> _basedata;
  std::optional<CSV> _rewardsdata;
  std::optional<CSV> _helldata;
  std::optional<CSV> _loginrewardsdata;
  std::optional<CSV> _pumpindata;
};
