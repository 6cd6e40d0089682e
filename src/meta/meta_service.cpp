/*
 * Brings the meta service up in stages and reports its balance events to analytics. The normal
 * path waits in a routine until the status call is complete, or there is no client, and only then
 * resolves the settings; the path from an experiment patches the settings and goes on at once.
 * Both end in Start, which sets up the records, the messages, the push client and the booster in a
 * fixed order.
 */
#include "meta/meta_service.h"

#include "backend/api_service.h"
#include "backend/bk_api.h"
#include "meta/meta_service_manager.h"
#include "meta/meta_service_utilities.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/brisko_meta.h"
#include "shared/numbers/number_manager.h"

using namespace hx;

namespace BriskoSDK {
namespace {

/// Runs the routines of a service whose object has no component of its own.
class ServiceRoutineRunner final : public Component {};

}  // namespace

void MetaService::Initialize() {
  if (!_apiService) return OnInitializationFailed("APIService is not available");
  if (const Ref<BriskoMeta> root = BriskoMeta::Existing()) _analytics = root->analytics;
  StartRoutine(StartAfterStatus());
}

void MetaService::InitFromExperiment(const std::string& jsonData) {
  ApplyPatch(jsonData, "Remote Config");
  Start();
}

Routine MetaService::StartAfterStatus() {
  co_await Until([this] { return !Client() || Client()->IsStatusComplete(); });
  ResolveSettings(true, true);
  Start();
}

void MetaService::Start() {
  if (_numberManager) _numberManager->Init();
  // Has to come before the requests below: a stored record read after an answer would put an older
  // value over the fresh one.
  RestoreRecords();

  FetchNewMessages();
  StartMessagePullRoutine();
  StartRoutine(StartPushClient());

  if (const auto manager = serviceObject ? serviceObject->Get<MetaServiceManager>() : nullptr) {
    manager->Initialize();
  }
  _coinBooster = std::make_unique<CoinBooster>();
  _coinBooster->Initialize(this, _apiService);

  FetchGameData();
  OnInitializationSuccess();
}

Ref<BriskoApi::BKAPI> MetaService::Client() const {
  return _apiService ? _apiService->BriskoApi() : nullptr;
}

// Any component on the service's object will do as host, and an empty one is added if there is
// none. Without an object the routine runs as a task bound to the service itself.
RoutineHandle MetaService::StartRoutine(Routine routine) {
  if (!serviceObject) return StartTask(this, std::move(routine));
  Ref<Component> host = serviceObject->Get<Component>();
  if (!host) host = serviceObject->Add<ServiceRoutineRunner>();
  return host->StartRoutine(std::move(routine));
}

std::optional<float> MetaService::TopBarHeight() const {
  if (!_settings.IsTopUIEnabled) return std::nullopt;
  return _settings.topUIHeight;
}

bool MetaService::IsBKUser() const { return Client() && !Client()->UserId().empty(); }

void MetaService::OpenBKAppIf(bool MetaSettings::*isAllowed) {
  if (!(_settings.*isAllowed)) return;
  MetaServiceUtilities::TryOpenBKApp();
  LogOnBKAppOpenClicked();
}

void MetaService::LogOnBKAppOpenClicked() { LogBalanceEvent("meta_coin_balance_update_tapped"); }

void MetaService::LogBalanceEvent(const std::string& name) {
  if (!_analytics) return;
  const JsonObject values{{"coin_balance", _currentBalance.coinBalance},
                          {"widget_visible", _settings.IsWidgetEnabled},
                          {"top_ui_visible", _settings.IsTopUIEnabled},
                          {"messages_visible", _settings.IsNotificationsEnabled}};
  // The event goes out twice under the same name, first with each value turned into text and then
  // with the typed values.
  TextMap texts;
  for (const auto& [key, value] : values) texts.Set(key, value.ToDisplayText());
  _analytics->LogEvent(name, texts);
  _analytics->LogEvent(name, values);
}

}  // namespace BriskoSDK
