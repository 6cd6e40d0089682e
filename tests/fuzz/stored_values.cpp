// Stored settings as the game and the kits read them back at launch.

#include <algorithm>
#include <array>

#include "ads/app_open/app_open_ads_handler.h"
#include "ads/counters/ads_utils.h"
#include "backend/api_service.h"
#include "backend/player_stats_controller.h"
#include "base/guard.h"
#include "base/numbers.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored.h"
#include "fraud/fraud_detector_persistence.h"
#include "game.h"
#include "harness.h"
#include "meta/booster/coin_booster.h"
#include "meta/meta_service.h"
#include "sdk/analytics/event_queue.h"
#include "sdk/config/game_variable_debug_preset.h"
#include "sdk/core/brisko_meta.h"

namespace fuzz {
namespace {

/// The launch's reading of the kits' stored settings, step by step, on the running game.
void ReadEventQueue() { BriskoSDK::EventQueue().LoadEventQueue(); }

void ReadMetaRecords() {
  if (const auto meta = BriskoSDK::BriskoMeta::GetServiceStatic<BriskoSDK::MetaService>())
    meta->RestoreRecords();
}

void ReadBoost() {
  const auto meta = BriskoSDK::BriskoMeta::GetServiceStatic<BriskoSDK::MetaService>();
  if (!meta) return;
  hx::Stored::SetInt(BriskoSDK::CoinBooster::BOOST_ACTIVE_KEY, 1);
  BriskoSDK::CoinBooster booster;
  booster.Initialize(meta, BriskoSDK::BriskoMeta::GetServiceStatic<BriskoSDK::APIService>());
  hx::Stored::Delete(BriskoSDK::CoinBooster::BOOST_ACTIVE_KEY);
}

void ReadLastLaunch() {
  const hx::Ref<BriskoSDK::AppOpenAdsHandler> handler = hx::Find<BriskoSDK::AppOpenAdsHandler>();
  if (handler && handler->GetConfig()) handler->NoteLaunchAndTestAbsence();
}

void ReadSessionEnd() { BriskoSDK::AdsUtils::SecondsSinceLastSessionEnd(); }
void ReadSession() { BriskoApi::PlayerStatsController(); }

void ReadFraudCase() {
  const BriskoSDK::FraudDetectorPersistence persistence;
  persistence.BlockedTime();
  persistence.FraudCaseId();
}

void ReadDebugPresets() { BriskoSDK::GameVariableDebugPreset::Initialize(); }

struct StoredKey {
  std::string_view name;
  bool isNumber;
  /// How a launch reads a key of the kits, which start once per launch; the game reads its own
  /// at each scene load. Null for a key that the kits read only as the game runs.
  void (*read)() = nullptr;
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
    {"Analytics_EventQueue", false, &ReadEventQueue, true},
    {"BriskoSDK_CoinBalance", false, &ReadMetaRecords, true},
    {"BriskoSDK_CashoutData", false, &ReadMetaRecords, true},
    {"BriskoSDK_EarningsData", false, &ReadMetaRecords, true},
    {"CoinBooster_EndTime", false, &ReadBoost, true},
    {"c_userid_cached", false, nullptr, true},
    {"app_open_last_login_time", false, &ReadLastLaunch, true},
    {"adnetwSessionEndTime", false, &ReadSessionEnd, true},
    {"BK_SESSION_ID", false, &ReadSession, true},
    {"ClBlockDT", false, &ReadFraudCase, true},
    {"FraudCaseId", false, &ReadFraudCase, true},
    {"bk_first_launch_tracked", true, nullptr, true},
    {"GameVariable_DebugPresetKeys", false, &ReadDebugPresets, true},
    {"GameVariable_DebugPresetName", false, &ReadDebugPresets, true},
}};

}  // namespace

// Pieces apart by a zero byte; a piece's first byte picks the key and the rest is its value. The
// kits then read their keys as a launch does, on the running game, the game loads its scene again
// for its own, and it plays a little.
void FeedStoredValue(std::string_view bytes) {
  drive::Driver& game = Game();
  std::vector<const StoredKey*> planted;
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
    planted.push_back(&key);
  }
  if (planted.empty()) return;
  const auto forget = [&] {
    for (const StoredKey* key : planted) hx::Stored::Delete(key->name);
  };
  try {
    std::vector<void (*)()> done;
    bool isGames = false;
    for (const StoredKey* key : planted) {
      isGames |= !key->isKits;
      if (!key->read || std::ranges::find(done, key->read) != done.end()) continue;
      done.push_back(key->read);
      hx::Guarded("the reading of stored settings at launch", key->read);
    }
    if (isGames) hx::Scenes::Load(hx::Scenes::Active().index);
    Play(isGames ? 5 : 2);
  } catch (...) {
    forget();
    throw;
  }
  forget();
  (void)game;
}

}  // namespace fuzz
