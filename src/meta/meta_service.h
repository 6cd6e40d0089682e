#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "meta/booster/coin_booster.h"
#include "meta/meta_message_client.h"
#include "meta/meta_records.h"
#include "meta/meta_settings.h"
#include "protocol/forward.h"
#include "sdk/core/bk_service.h"
#include "sdk/ui/screen_reservations.h"

namespace brisko::gameapi {
class DecimalValue;
namespace data {
class AccountBalance;
class CashoutData;
class EarningsData;
}  // namespace data
}  // namespace brisko::gameapi

namespace BriskoApi {
class BKAPI;
}

namespace GameShell {
class GSUINumberManager;
}

namespace BriskoSDK {

class APIService;
class Analytics;
class RemoteConfigBase;

using brisko::gameapi::messaging::InGameMessage;

/// Keeps the player's platform coins, cashout state and earnings, takes in the platform's in-game
/// messages, and tells the meta screens of every change. It starts once the status call has ended.
class MetaService final : public BKService, public ITopBarSpace {
 public:
  /// How often one kind of data is asked for again while it times out.
  static constexpr int MAX_RETRY_ATTEMPTS = 3;

  hx::Ref<APIService> _apiService;
  hx::Ref<RemoteConfigBase> _remoteConfigService;
  /// Its number "coin" follows the balance messages.
  hx::Ref<GameShell::GSUINumberManager> _numberManager;
  PushEndpoints pushEndpoints;
  std::string debugMessageIconUrl;

  hx::Event<const BalanceData&> OnBalanceUpdated;
  hx::Event<const CashoutDataInfo&> OnCashoutDataUpdated;
  hx::Event<const EarningsDataInfo&> OnEarningsDataUpdated;
  /// The messages that one poll or one frame has brought for the first time; never none.
  hx::Event<const std::vector<InGameMessage>&> OnMessagesReceived;

  const MetaSettings& Settings() const { return _settings; }
  const BalanceData& CurrentBalance() const { return _currentBalance; }
  const CashoutDataInfo& CurrentCashoutData() const { return _currentCashoutData; }
  const EarningsDataInfo& CurrentEarningsData() const { return _currentEarningsData; }
  /// None until the panels have been opened.
  hx::Ref<CoinBooster> GetCoinBooster() const { return _coinBooster.get(); }

  // Start-up and analytics: meta_service.cpp

  void Initialize() override;
  void InitFromExperiment(const std::string& jsonData) override;
  std::optional<float> TopBarHeight() const override;
  /// Whether the platform knows the player.
  bool IsBKUser() const;
  /// Reports a tap that opens the companion app or the cashout sheet.
  void LogOnBKAppOpenClicked();
  /// Opens the companion app and reports the tap, if this switch of the settings is on.
  void OpenBKAppIf(bool MetaSettings::*isAllowed);

  // Settings: meta_service_settings.cpp

  void UpdateFromRemoteConfig(const std::string& jsonData) override;
  std::string GetDefaultConfigJson() const override;
  /// Lays the remote JSON, the experiments and the debugger's layers over the defaults.
  void ResolveSettings(bool includeOverrides, bool trackAnalytics);
  /// What `ResolveSettings` would give now; the current settings stay.
  std::string GetResolvedSettingsJson(bool includeOverrides);
  void TrackExperimentGroup(const std::string& experimentKey, const std::string& experimentGroup);

  // The three records: meta_service_game_data.cpp

  void FetchGameData();
  /// "12.34", "12.0", or "12" at scale 0. Nothing for no value, or with an error for a bad one.
  static std::optional<std::string> DecodeDecimalValue(const brisko::gameapi::DecimalValue* value);

  // Messages: meta_service_messages.cpp

  void FetchNewMessages();
  void StartMessagePullRoutine();
  void StopMessagePullRoutine() { _messagePullRoutine.Stop(); }
  void OnMessagesReceivedCallback(
      const brisko::gameapi::messaging::FetchInGameMessagesResponse& answer);
  void HandleWebSocketBinaryMessage(const std::string& frame);
  void ProcessBalanceUpdateMessage(const InGameMessage& message);
  /// Takes in a made-up message of 250 coins, as if it had been polled.
  void SendDebugMessage();

  /// Reads the balance, cash-out and earnings records that the last launch kept, as a launch does.
  void RestoreRecords();

 private:
  using DataType = brisko::gameapi::data::DesiredDataInResponse;

  hx::Ref<BriskoApi::BKAPI> Client() const;
  hx::RoutineHandle StartRoutine(hx::Routine routine);
  hx::Routine StartAfterStatus();
  void Start();
  void LogBalanceEvent(const std::string& name);

  void ApplyExperiments(bool trackAnalytics);
  void ApplyOwnExperiment(bool trackAnalytics);
  void ApplyDebugLayers(bool includeOverrides);
  void ApplyPatch(const std::string& json, const std::string& label);
  std::vector<std::pair<std::string, std::string>> GameVariables(std::string_view partialKey) const;

  void RequestGameData(std::vector<DataType> types);
  hx::Routine RetryGameData(std::vector<DataType> types);
  /// `updatesAtRequest` is what `_balanceUpdates` counted when the request went out.
  void OnGameDataReceived(const brisko::gameapi::data::FetchGameDataResponse& answer,
                          uint64_t updatesAtRequest);
  void SetBalance(const BalanceData& balance);
  void ApplyCashout(const brisko::gameapi::data::CashoutData& cashout);
  void ApplyEarnings(const brisko::gameapi::data::EarningsData& earnings);

  hx::Routine PullMessages();
  hx::Routine StartPushClient();
  bool Accept(const InGameMessage& message);

  MetaSettings _settings;
  MetaSettings _default_settings;
  hx::Ref<Analytics> _analytics;

  BalanceData _currentBalance;
  /// How many balance-update messages have been applied in this run.
  uint64_t _balanceUpdates = 0;
  CashoutDataInfo _currentCashoutData;
  EarningsDataInfo _currentEarningsData;
  std::map<DataType, int> _retryAttempts;

  /// The ids of all messages accepted in this run.
  std::unordered_set<std::string> _messageTable;
  hx::RoutineHandle _messagePullRoutine;
  hx::Ref<MetaMessageClient> _metaMessageClient;
  int32_t _debugCoinBalance = 0;

  std::unique_ptr<CoinBooster> _coinBooster;
};

}  // namespace BriskoSDK
