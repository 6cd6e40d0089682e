/*
 * Runs the kit's start-up and holds the one root through which its units are looked up. `OnCreate`
 * records the root and registers the listed services and components with the loader; `OnStart`
 * then runs `Init`, which waits for core, analytics and remote configuration in turn before
 * `StartUnits` hands over to the loader. The loader's reports set flags, and `AnnounceIfComplete`
 * raises the completion event once all of them are set. The root reference and the quitting flag
 * are shared by the whole file and written under one mutex.
 */
#include "sdk/core/brisko_meta.h"

#include <mutex>

#include "base/log.h"
#include "base/static_reset.h"
#include "engine/scene/engine.h"
#include "engine/scene/find.h"
#include "sdk/analytics/analytics.h"
#include "sdk/config/debug_tools.h"
#include "sdk/core/backend_service.h"
#include "sdk/core/core_service.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/device/push_controller.h"
#include "sdk/identity/user_centrics_controller.h"

using namespace hx;

namespace BriskoSDK {
namespace {

std::mutex gInstanceLock;
Ref<BriskoMeta> gInstance;
bool gIsQuitting = false;
Event<bool> gOnInitialized;

const StaticReset kReset{[] {
  const std::lock_guard lock(gInstanceLock);
  gInstance = nullptr;
  gIsQuitting = false;
  gOnInitialized.Clear();
}};

void RecordInstance(BriskoMeta& root) {
  root.Owner().KeepAcrossScenes();
  const std::lock_guard lock(gInstanceLock);
  gInstance = root;
}

void WriteLine(Log::Level level, std::string_view colour, std::string_view message) {
  // Formatted at once even on a worker: `message` is only a view, and its text may be gone by the
  // time the queued write runs.
  std::string line = fmt::format("<color={}>[BriskoSDK]</color>: {}", colour, message);
  if (MainThreadDispatcher::IsMainThread()) return Log::Write(level, line);
  MainThreadDispatcher::EnqueueStatic([level, line = std::move(line)] { Log::Write(level, line); });
}

bool IsPresent(bool isPresent, const std::string& unit) {
  if (!isPresent) BriskoMeta::LogWarning("Start-up stops: the root has no " + unit + " unit");
  return isPresent;
}

}  // namespace

Ref<BriskoMeta> BriskoMeta::Existing() {
  const std::lock_guard lock(gInstanceLock);
  // Once `OnQuit` has run this gives none, although the root is still recorded, so late callers do
  // nothing during shutdown.
  return gIsQuitting ? nullptr : gInstance;
}

Ref<BriskoMeta> BriskoMeta::Instance() {
  if (const Ref<BriskoMeta> root = Existing()) return root;
  // Searching the scene and creating objects is left to the main thread; a worker gets a root only
  // if one was recorded before.
  if (!MainThreadDispatcher::IsMainThread()) return nullptr;
  if (gIsQuitting || !Engine::Exists() || Engine::Current().IsQuitting()) return nullptr;

  Ref<BriskoMeta> root = Find<BriskoMeta>();
  if (!root) root = Object::Create("BriskoSDK").Add<BriskoMeta>();
  RecordInstance(*root);
  return root;
}

bool BriskoMeta::IsInitialized() {
  const Ref<BriskoMeta> root = Existing();
  // The flags are tested first: `_coreServicesInitialized` is set only after `Init` has found an
  // analytics unit, so a root without one never reaches the last test.
  return root && root->_servicesInitialized && root->_metaComponentsLoaded &&
         root->_coreServicesInitialized && root->analytics->IsInitialized();
}

bool BriskoMeta::IsServicesInitialized() {
  const Ref<BriskoMeta> root = Existing();
  return root && root->_servicesInitialized;
}

bool BriskoMeta::IsCoreServicesInitialized() {
  const Ref<BriskoMeta> root = Existing();
  return root && root->_coreServicesInitialized;
}

bool BriskoMeta::IsMetaComponentsInitialized() {
  const Ref<BriskoMeta> root = Existing();
  return root && root->_metaComponentsLoaded;
}

Event<bool>& BriskoMeta::OnInitialized() { return gOnInitialized; }

Ref<BKService> BriskoMeta::GetServiceStatic(std::string_view serviceName, bool requireInitialized) {
  const Ref<BriskoMeta> root = Existing();
  return root ? root->GetService(serviceName, requireInitialized) : nullptr;
}

Ref<IDebugTools> BriskoMeta::EnabledDebugTools() {
  const Ref<BriskoMeta> root = Existing();
  const bool isEnabled = root && root->debugTools && root->debugTools->IsDebuggerEnabled();
  return isEnabled ? root->debugTools : nullptr;
}

void BriskoMeta::Log(std::string_view message) { WriteLine(Log::Level::Info, "cyan", message); }

void BriskoMeta::LogWarning(std::string_view message) {
  WriteLine(Log::Level::Warning, "yellow", message);
}

void BriskoMeta::LogError(std::string_view message) {
  WriteLine(Log::Level::Error, "red", message);
}

Ref<CoreService> BriskoMeta::coreService() const { return coreUnit.As<CoreService>(); }

void BriskoMeta::OnCreate() {
  // `Instance` may have recorded this very root before its turn came.
  const Ref<BriskoMeta> first = Existing();
  // A second root removes its own object and registers nothing; the first stays in charge.
  if (first && first.Get() != this) return Destroy(Owner());
  RecordInstance(*this);
  MainThreadDispatcher::EnsureInitialized();

  // The listeners are in place before anything is registered or started, so no report can come too
  // early for them.
  _loader.OnAllServicesInitialized.Add(this, &BriskoMeta::OnAllServicesInitialized);
  _loader.OnServiceInitialized.Add(this, &BriskoMeta::OnServiceInitialized);
  _loader.OnMetaComponentFailed.Add(
      [](const std::string& name) { LogError("Meta component failed to initialize: " + name); });
  _loader.OnAllMetaComponentsInitialized.Add(this, &BriskoMeta::OnAllMetaComponentsInitialized);

  for (const Ref<BKService>& service : _services) {
    if (service) _loader.RegisterService(*service);
  }
  _loader.RegisterMetaComponents(_metaComponents);
}

void BriskoMeta::OnStart() {
  // The identity test keeps a duplicate root, which `OnCreate` has told to go, from starting the
  // units again.
  if (Existing().Get() == this && shouldAutoInit) StartRoutine(Init());
}

// Each unit must report itself initialised before the next one starts. The waits have no time
// limit, so a core unit that is still offline holds start-up here. A missing unit ends the
// routine, and `StartUnits` is not reached.
Routine BriskoMeta::Init() {
  if (!IsPresent(static_cast<bool>(coreUnit), "core")) co_return;
  coreUnit->Initialize();
  co_await Until([this] { return coreUnit->IsInitialized(); });

  if (!IsPresent(static_cast<bool>(analytics), "analytics")) co_return;
  analytics->Initialize(*this);
  co_await Until([this] { return analytics->IsInitialized(); });
  UserCentricsController::FlushPendingAttStatusUserProperty(analytics);

  if (!IsPresent(static_cast<bool>(remoteConfigService), "remote-config")) co_return;
  remoteConfigService->Initialize();
  co_await Until([this] { return remoteConfigService->IsInitialized(); });

  StartUnits();
}

void BriskoMeta::StartUnits() {
  RemoteConfigBase& remoteConfig = *remoteConfigService;
  const Ref<IDebugTools> tools = EnabledDebugTools();
  if (tools) tools->InitializeStores(remoteConfig);

  // The core unit gets its remote values before the loader starts the services, because the API
  // service's report leads to the account check, which reads these settings.
  coreUnit->UpdateFromRemoteConfig(remoteConfig.GetEffectiveConfigJson(
      CoreServiceBase::GetCoreKey(), coreUnit->GetDefaultConfigJson()));
  analytics->SetTestGroupVariants(remoteConfig.GetExperimentValues());
  // Set before the loader runs, so that reports raised inside `_loader.Initialize` already find it
  // true. Setting this flag announces nothing by itself, so setting it later could lose the
  // completion event.
  _coreServicesInitialized = true;
  analytics->LogEvent("sdk_core_services_initialized");

  _loader.Initialize(remoteConfig);

  PushController::Initialize(*this, remoteConfig);
  if (tools) {
    PushController::ApplyDebugOverride(
        remoteConfig.GetEffectiveConfigJson(PushController::RemoteConfigKey, ""));
  }
}

// Starts the account check as soon as the API service reports, beside the units that are still
// starting. No flag in `AnnounceIfComplete` waits for it.
void BriskoMeta::OnServiceInitialized(BKService& service, bool) {
  if (service.serviceName != IBackendService::kServiceName || !coreUnit) return;
  StartRoutine(coreUnit->InitJobsRoutine(
      {this, [this] { analytics->LogEvent("sdk_startup_jobs_initialized"); }}));
}

void BriskoMeta::OnAllServicesInitialized(bool success) {
  // A failure is announced at once and leaves `_servicesInitialized` as it was, so `IsInitialized`
  // does not turn true through it.
  if (!success) {
    LogError("Some services failed to initialize");
    return gOnInitialized.Raise(false);
  }
  // `std::exchange` gives the old value: the first success finds false and goes on to announce, a
  // repeated one finds true and does nothing.
  if (!std::exchange(_servicesInitialized, true)) AnnounceIfComplete();
}

void BriskoMeta::OnAllMetaComponentsInitialized(bool) {
  // Set whatever the report says, so a failed component does not hold up completion; its name is
  // logged by the listener from `OnCreate`.
  _metaComponentsLoaded = true;
  AnnounceIfComplete();
}

void BriskoMeta::AnnounceIfComplete() {
  // Services and components may finish in either order. If the components come first, the flags
  // read false, true, true and this returns; the services' report then makes the announcement.
  if (!_servicesInitialized || !_coreServicesInitialized || !_metaComponentsLoaded) return;
  analytics->LogEvent("sdk_all_services_initialized");
  gOnInitialized.Raise(true);
}

void BriskoMeta::OnPause(bool paused) {
  const Ref<CoreService> core = coreService();
  // Returning to the app before the core settings have been applied starts no check.
  if (!paused && core && _coreServicesInitialized) StartRoutine(core->RunVpnCheckOnResume({}));
}

void BriskoMeta::OnFocus(bool focused) { PushController::HandleFocusChange(focused); }

void BriskoMeta::OnQuit() {
  // Goes first, while `Existing` still gives the root, and outside the lock: `std::mutex` is not
  // recursive, so a lookup made under it would block on itself.
  PushController::Cleanup();
  const std::lock_guard lock(gInstanceLock);
  gIsQuitting = true;
}

}  // namespace BriskoSDK
