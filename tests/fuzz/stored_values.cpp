// Stored settings as the game and the kits read them back at launch.

#include <array>

#include "base/numbers.h"
#include "engine/storage/stored.h"
#include "game.h"
#include "harness.h"
#include "sdk/core/brisko_meta.h"

namespace fuzz {
namespace {

struct StoredKey {
  std::string_view name;
  bool isNumber;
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
    {"Analytics_EventQueue", false},
    {"BriskoSDK_CoinBalance", false},
    {"BriskoSDK_CashoutData", false},
    {"BriskoSDK_EarningsData", false},
    {"CoinBooster_EndTime", false},
    {"c_userid_cached", false},
    {"app_open_last_login_time", false},
    {"adnetwSessionEndTime", false},
    {"BK_SESSION_ID", false},
    {"ClBlockDT", false},
    {"FraudCaseId", false},
    {"bk_first_launch_tracked", true},
    {"GameVariable_DebugPresetKeys", false},
    {"GameVariable_DebugPresetName", false},
}};

}  // namespace

// Pieces apart by a zero byte; a piece's first byte picks the key and the rest is its value. The
// game then launches on them and plays a little.
void FeedStoredValue(std::string_view bytes) {
  drive::Driver& game = Game();
  std::vector<std::string_view> planted;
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
  }
  if (planted.empty()) return;
  game.Restart();
  const bool started = game.WaitUntil([] { return BriskoSDK::BriskoMeta::IsInitialized(); }, 10);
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
