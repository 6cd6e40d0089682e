// Stored settings as the game and the kits read them back.

#include <algorithm>
#include <array>
#include <stdexcept>

#include "ads/app_open/app_open_ads_handler.h"
#include "ads/counters/ads_utils.h"
#include "backend/api_service.h"
#include "backend/player_stats_controller.h"
#include "base/guard.h"
#include "base/numbers.h"
#include "engine/scene/find.h"
#include "engine/storage/stored.h"
#include "fraud/fraud_detector_persistence.h"
#include "game.h"
#include "game/core/base.h"
#include "game/core/config.h"
#include "game/core/player_data.h"
#include "game/meta/seven_day.h"
#include "game/meta/tili_update.h"
#include "game/meta/ui.h"
#include "harness.h"
#include "meta/booster/coin_booster.h"
#include "meta/meta_service.h"
#include "sdk/analytics/event_queue.h"
#include "sdk/config/game_variable_debug_preset.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/offers/reward_bonus_handler.h"
#include "sdk/purchases/iap_pending_data.h"
#include "sdk/purchases/iap_transaction_handler.h"
#include "sdk/purchases/purchase_ledger.h"
#include "sdk/purchases/transactions_list.h"

namespace fuzz {
namespace {

/// A part of the running game scene, looked for again only once it is gone. Its absence fails every
/// input, so that no read is skipped unseen.
template <class T>
T& Live(const char* name) {
  static hx::Ref<T> part;
  if (!part) part = hx::Find<T>();
  if (!part) throw std::logic_error(std::string("the game scene has no ") + name);
  return *part;
}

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

/// The purchases that were started or granted and not yet confirmed: read, then, at the start-up
/// check, cleared of the old ones.
void ReadPendingPurchases() {
  BriskoSDK::IAPPendingData pending;
  pending.Initialize();
  pending.CleanupOld(BriskoSDK::IAPTransactionHandler::PENDING_CLEANUP_THRESHOLD_MINUTES);
  const BriskoSDK::PurchaseLedger ledger = BriskoSDK::PurchaseLedger::Read(pending.list);
  pending.Save(&ledger);
}

void ReadTransactions() { BriskoSDK::TransactionsList().Initialize(); }

void ReadLastSession() {
  Live<BriskoSDK::RewardBonusHandler>("welcome-back bonus").LastSessionTime();
}

/// The progress and possessions, which the game reads once per launch.
void ReadPlayerData() {
  PlayerData::Load();
  PlayerData::LoadSkins();
}

/// What the scene's parts read as they start, by the methods that their start runs, on the parts
/// of the running scene.
void ReadStamina() { Live<TiliUpdate>("stamina counter").ReadStored(); }
void ReadRewardDays() { Live<M_7dayShowCheck>("daily reward check").CheckToday(); }
void ReadRepeatingDay() { Acitivity7DayInit::IsRepeatingDayDue(); }

/// The failures in a row, which a round's start reads to ease the level it builds.
void ReadFailures() {
  Live<Base>("game controller").PlanGrades(Config::LevelRow(PlayerData::currentLevel));
}

/// The time of the first death of a round, which the revive offer reads.
void ReadDeathTime() { Live<UI>("game interface").ShowRevive(); }

struct StoredKey {
  std::string_view name;
  bool isNumber;
  /// How the game reads the key back. Null for one that it reads only as it runs.
  void (*read)() = nullptr;
};

/// What the game and the kits keep and read back, with texts that they parse.
constexpr std::array<StoredKey, 35> kKeys = {{
    // The player's progress.
    {"currentLevel", true, &ReadPlayerData},
    {"FailCount", true, &ReadFailures},
    {"loginDays", true, &ReadPlayerData},
    {"currentSpirit", true, &ReadStamina},
    {"currentCoin", true, &ReadPlayerData},
    {"rewardsGot", true, &ReadRewardDays},
    {"strShopData", false, &ReadPlayerData},
    {"strHellData", false, &ReadPlayerData},
    {"strSkin", false, &ReadPlayerData},
    {"lastrewards", false, &ReadRewardDays},
    {"startTime", false, &ReadPlayerData},
    {"firstTime", false, &ReadPlayerData},
    {"lastTime", false, &ReadPlayerData},
    {"LastDieTime", false, &ReadDeathTime},
    {"SignLoopDate", false, &ReadRepeatingDay},
    {"LastSpiritAddTime", false, &ReadStamina},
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
    {BriskoSDK::IAPPendingData::PREF_KEY, false, &ReadPendingPurchases},
    {BriskoSDK::IAPPendingData::GRANTED_KEY, false, &ReadPendingPurchases},
    {BriskoSDK::TransactionsList::kPrefKey, false, &ReadTransactions},
    {BriskoSDK::RewardBonusHandler::LastSessionTimeKey, false, &ReadLastSession},
    {BriskoSDK::PurchaseLedger::kPrefKey, false, &ReadPendingPurchases},
}};

}  // namespace

// Pieces apart by a zero byte; a piece's first byte picks the key and the rest is its value. Each
// key is then read as the game reads it, on the running game, which plays a little.
void FeedStoredValue(std::string_view bytes) {
  Game();
  std::vector<const StoredKey*> planted;
  for (size_t from = 0; from < bytes.size();) {
    const std::string_view piece = NextPiece(bytes, from);
    if (piece.empty()) continue;
    // Kept seeds and cases name keys by this place: new keys go at the end of the list.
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
  // The readers count days and revives as a launch does; those counts go back too, so that each
  // input plays alone and replays as it was found.
  constexpr const char* kCounted[] = {"rewardsTimes", "ReviveCount", "FailCount"};
  std::vector<std::optional<int>> counted;
  for (const char* name : kCounted) {
    counted.push_back(hx::Stored::Has(name) ? std::optional(hx::Stored::GetInt(name))
                                            : std::nullopt);
  }
  const auto forget = [&] {
    for (const StoredKey* key : planted) hx::Stored::Delete(key->name);
    for (size_t index = 0; index < std::size(kCounted); ++index) {
      if (counted[index]) {
        hx::Stored::SetInt(kCounted[index], *counted[index]);
      } else {
        hx::Stored::Delete(kCounted[index]);
      }
    }
  };
  try {
    std::vector<void (*)()> done;
    for (const StoredKey* key : planted) {
      if (!key->read || std::ranges::find(done, key->read) != done.end()) continue;
      done.push_back(key->read);
      hx::Guarded("the reading of stored settings", key->read);
    }
    Play(1);
  } catch (...) {
    forget();
    throw;
  }
  forget();
}

}  // namespace fuzz
