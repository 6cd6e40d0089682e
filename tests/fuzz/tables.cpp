// The design tables, as the game reads them to build a level and to fill its panels.

#include <array>
#include <type_traits>

#include "engine/scene/scenes.h"
#include "engine/storage/stored.h"
#include "game.h"
#include "game/core/base.h"
#include "game/core/config.h"
#include "game/meta/gift_shop_config.h"
#include "game/meta/seven_day.h"
#include "harness.h"

namespace fuzz {
namespace {

using Table = const CSV& (Config::*)();

/// The tables that a round reads.
constexpr std::array<Table, 5> kTables = {&Config::basedata, &Config::helldata, &Config::vardata,
                                          &Config::skindata, &Config::pumpindata};

CSV& LiveTable(int index) { return const_cast<CSV&>((Config::Instance().*kTables[index])()); }

/// Puts the shipped tables back, so that one input does not carry into the next. The first call
/// keeps them.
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

/// Runs a line of the driver. A table may leave a button hidden or the player unable to start,
/// which is no fault; only what the engine caught is.
void TryRun(std::string_view line) {
  try {
    Game().Run(line);
  } catch (const drive::Failure&) {
  }
  Play(1);
}

/// The round's tables: the level is built from them.
void PlayLevel(int table, std::string_view text, int level, int stage) {
  LiveTable(table).loadDataPublic(text);
  hx::Stored::SetInt("currentLevel", level);
  ReloadScene();
  Base::GameMode = stage;
  try {
    TryRun("play start");
    Play(25);
  } catch (...) {
    Base::GameMode = 0;
    throw;
  }
  Base::GameMode = 0;
}

/// Gives a panel's table a text, and its own one back when it ends.
template <class Config>
class PanelTable {
 public:
  PanelTable(Config& config, std::string_view text) : _config(config), _shipped(config.text) {
    Load(text);
  }
  ~PanelTable() { Load(_shipped); }

 private:
  void Load(std::string_view text) {
    _config.text = text;
    if constexpr (std::is_same_v<Config, Activity7dayConfig>) _config._7dayConfig.clear();
    _config.LoadConfig();
  }

  Config& _config;
  std::string _shipped;
};

/// The tables of the gift shop and the seven-day calendar, which their panels show.
void ShowPanel(bool isGiftShop, std::string_view text) {
  if (isGiftShop) {
    const hx::Ref<GiftShopConfig> config = GiftShopConfig::instance();
    if (!config) return;
    const PanelTable table(*config, text);
    TryRun("tap GiftsButton");
    Play(25);
  } else {
    const hx::Ref<Activity7dayConfig> config = Activity7dayConfig::instance();
    if (!config) return;
    const PanelTable table(*config, text);
    TryRun("tap DailyButton");
    Play(25);
  }
}

}  // namespace

// Byte 0 picks the table, bytes 1 and 2 the level and the stage of the hard mode; the rest is the
// table's text. The scene is loaded again afterwards, which also closes the panels.
void FeedTable(std::string_view bytes) {
  Game();
  RestoreTables();
  if (bytes.size() < 3) return;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const int table = byte(0) % static_cast<int>(kTables.size() + 2);
  const std::string_view text = bytes.substr(3);
  try {
    if (table < static_cast<int>(kTables.size())) {
      PlayLevel(table, text, byte(1) * 4, byte(2) % 8);
    } else {
      ShowPanel(table == static_cast<int>(kTables.size()), text);
    }
  } catch (...) {
    RestoreTables();
    ReloadScene();
    throw;
  }
  RestoreTables();
  ReloadScene();
}

}  // namespace fuzz
