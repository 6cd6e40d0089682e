// Stored settings as the game and the kits read them back at launch.

#include <array>

#include "base/numbers.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored.h"
#include "game.h"
#include "harness.h"
#include "sdk/core/brisko_meta.h"

namespace fuzz {
namespace {

struct StoredKey {
  std::string_view name;
  bool isNumber;
  /// Read by the kits, which start once per launch; the game reads its own at each scene load.
  bool isKits = false;
};

/// What the game and the kits keep and read back, with texts that they parse.
constexpr std::array<StoredKey, 30> kKeys = {{
    // The player's progress.
    {"currentLevel", true},
    {"FailCount", true},
    {"loginDays", true},
    {"currentSpirit", true},
    {"currentCoin", true},
    {"rewardsGot", true},
    {"strShopData", false},
    {"strHellData", false},
    {"strSkin", false},
    {"lastrewards", false},
    {"startTime", false},
    {"firstTime", false},
    {"lastTime", false},
    {"LastDieTime", false},
    {"SignLoopDate", false},
    {"LastSpiritAddTime", false},
    // The kits.
    {"Analytics_EventQueue", false, true},
    {"BriskoSDK_CoinBalance", false, true},
    {"BriskoSDK_CashoutData", false, true},
    {"BriskoSDK_EarningsData", false, true},
    {"CoinBooster_EndTime", false, true},
    {"c_userid_cached", false, true},
    {"app_open_last_login_time", false, true},
    {"adnetwSessionEndTime", false, true},
    {"BK_SESSION_ID", false, true},
    {"ClBlockDT", false, true},
    {"FraudCaseId", false, true},
    {"bk_first_launch_tracked", true, true},
    {"GameVariable_DebugPresetKeys", false, true},
    {"GameVariable_DebugPresetName", false, true},
}};

}  // namespace

// Pieces apart by a zero byte; a piece's first byte picks the key and the rest is its value. The
// game then loads its scene again, or launches again for the kits' keys, and plays a little.
void FeedStoredValue(std::string_view bytes) {
  drive::Driver& game = Game();
  std::vector<std::string_view> planted;
  bool isForKits = false;
  for (size_t from = 0; from < bytes.size();) {
    const std::string_view piece = NextPiece(bytes, from);
    if (piece.empty()) continue;
    const StoredKey& key = kKeys[static_cast<unsigned char>(piece[0]) % kKeys.size()];
    const std::string_view value = piece.substr(1);
    if (!key.isNumber) {
      hx::Stored::SetString(key.name, value);
    } else if (const std::optional<int> number = hx::ParseInt(value)) {
      hx::Stored::SetInt(key.name, *number);
    } else {
      continue;
    }
    planted.push_back(key.name);
    isForKits |= key.isKits;
  }
  if (planted.empty()) return;
  bool started = true;
  if (isForKits) {
    game.Restart();
    started = game.WaitUntil([] { return BriskoSDK::BriskoMeta::IsInitialized(); }, 10);
  } else {
    hx::Scenes::Load(hx::Scenes::Active().index);
  }
  const auto forget = [&] {
    for (const std::string_view key : planted) hx::Stored::Delete(key);
  };
  try {
    Play(started ? 30 : 1);
  } catch (...) {
    forget();
    throw;
  }
  forget();
}

}  // namespace fuzz
