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
#include "game/core/player_data.h"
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

/// The progress and possessions, which the game reads once per launch.
void ReadPlayerData() {
  PlayerData::Load();
  PlayerData::LoadSkins();
}

/// What the scene's parts read as they start: a scene load runs them as a launch does.
void ReloadScene() { hx::Scenes::Load(hx::Scenes::Active().index); }

struct StoredKey {
  std::string_view name;
  bool isNumber;
  /// How a launch reads the key. Null for one that is read only as the game runs.
  void (*read)() = nullptr;
};

/// What the game and the kits keep and read back, with texts that they parse.
constexpr std::array<StoredKey, 30> kKeys = {{
    // The player's progress.
    {"currentLevel", true, &ReadPlayerData},
    {"FailCount", true, &ReloadScene},
    {"loginDays", true, &ReadPlayerData},
    {"currentSpirit", true, &ReloadScene},
    {"currentCoin", true, &ReadPlayerData},
    {"rewardsGot", true, &ReloadScene},
    {"strShopData", false, &ReadPlayerData},
    {"strHellData", false, &ReadPlayerData},
    {"strSkin", false, &ReadPlayerData},
    {"lastrewards", false, &ReloadScene},
    {"startTime", false, &ReadPlayerData},
    {"firstTime", false, &ReadPlayerData},
    {"lastTime", false, &ReadPlayerData},
    {"LastDieTime", false, &ReloadScene},
    {"SignLoopDate", false, &ReloadScene},
    {"LastSpiritAddTime", false, &ReloadScene},
    // The kits.
    {"Analytics_EventQueue", false, &ReadEventQueue},
    {"BriskoSDK_CoinBalance", false, &ReadMetaRecords},
    {"BriskoSDK_CashoutData", false, &ReadMetaRecords},
    {"BriskoSDK_EarningsData", false, &ReadMetaRecords},
    {"CoinBooster_EndTime", false, &ReadBoost},
    {"c_userid_cached", false},
    {"app_open_last_login_time", false, &ReadLastLaunch},
    {"adnetwSessionEndTime", false, &ReadSessionEnd},
    {"BK_SESSION_ID", false, &ReadSession},
    {"ClBlockDT", false, &ReadFraudCase},
    {"FraudCaseId", false, &ReadFraudCase},
    {"bk_first_launch_tracked", true},
    {"GameVariable_DebugPresetKeys", false, &ReadDebugPresets},
    {"GameVariable_DebugPresetName", false, &ReadDebugPresets},
}};

}  // namespace

// Pieces apart by a zero byte; a piece's first byte picks the key and the rest is its value. Each
// key is then read as a launch reads it, on the running game, which plays a little.
void FeedStoredValue(std::string_view bytes) {
  Game();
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
    for (const StoredKey* key : planted) {
      if (!key->read || std::ranges::find(done, key->read) != done.end()) continue;
      done.push_back(key->read);
      hx::Guarded("the reading of stored settings at launch", key->read);
    }
    Play(std::ranges::find(done, &ReloadScene) != done.end() ? 3 : 1);
  } catch (...) {
    forget();
    throw;
  }
  forget();
}

}  // namespace fuzz
