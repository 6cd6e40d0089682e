// The design tables, as the game reads them to build a level and dress it.

#include <array>

#include "engine/scene/scenes.h"
#include "engine/storage/stored.h"
#include "game.h"
#include "game/core/base.h"
#include "game/core/config.h"
#include "harness.h"

namespace fuzz {
namespace {

using Table = const CSV& (Config::*)();

/// The tables that a round reads.
constexpr std::array<Table, 5> kTables = {&Config::basedata, &Config::helldata, &Config::vardata,
                                          &Config::skindata, &Config::pumpindata};

CSV& LiveTable(int index) { return const_cast<CSV&>((Config::Instance().*kTables[index])()); }

/// Puts the shipped tables back, so that one input does not carry into the next.
void RestoreTables() {
  static const std::array<std::string, kTables.size()> shipped = [] {
    std::array<std::string, kTables.size()> texts;
    for (size_t i = 0; i < kTables.size(); ++i) texts[i] = LiveTable(static_cast<int>(i)).data();
    return texts;
  }();
  for (size_t i = 0; i < kTables.size(); ++i) {
    LiveTable(static_cast<int>(i)).loadDataPublic(shipped[i]);
  }
}

/// Back to the start screen, with nothing of the last round left.
void ReloadScene() {
  hx::Scenes::Load(hx::Scenes::Active().index);
  if (!Game().WaitUntil([] { return !hx::Scenes::IsLoading(); }, 5)) {
    throw std::runtime_error("the scene did not load again");
  }
  Play(2);
}

}  // namespace

// Byte 0 picks the table, bytes 1 and 2 the level and the stage of the hard mode; the rest is the
// table's text, which then builds the level of a round.
void FeedTable(std::string_view bytes) {
  Game();
  RestoreTables();
  if (bytes.size() < 3) return;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const int table = byte(0) % static_cast<int>(kTables.size());
  LiveTable(table).loadDataPublic(bytes.substr(3));
  hx::Stored::SetInt("currentLevel", byte(1) * 4);
  ReloadScene();
  Base::GameMode = byte(2) % 8;
  try {
    // A table may leave the player unable to start, which is no fault.
    Game().Run("play start");
  } catch (const drive::Failure&) {
  }
  const auto restore = [] {
    Base::GameMode = 0;
    RestoreTables();
  };
  try {
    Play(25);
  } catch (...) {
    restore();
    throw;
  }
  restore();
  ReloadScene();
}

}  // namespace fuzz
