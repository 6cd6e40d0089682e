#include "sdk/core/service_loader.h"

#include <algorithm>

#include "base/record.h"
#include "sdk/config/debug_tools.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK {
namespace {

constexpr float kDependencyPollSeconds = 0.1f;
constexpr int kDependencyPolls = 300;

bool IsEnabledBy(const std::string& json) {
  bool enabled = true;
  try {
    const JsonObject members = Json::Parse(json).AsObject();
    const Json* flag = members.Find("enabled");
    if (!flag) flag = members.Find("Enabled");
    if (flag) ReadJson(*flag, enabled, Strictness::Lenient);
  } catch (const JsonError& error) {
    BriskoMeta::LogError(std::string("Failed to parse meta component config JSON: ") +
                         error.what());
  }
  return enabled;
}

struct StartFailure {
  std::string message;
  /// Whether the unit had got as far as its completion report.
  bool hasReported;
};

/// Runs a unit's start and returns what it threw, if anything.
template <class Unit>
std::optional<StartFailure> TryStart(Unit& unit, const Action& start) {
  bool hasReported = false;
  const auto listener = unit.OnInitializationComplete.Add([&](Unit&, bool) { hasReported = true; });
  const ScopeExit stopListening([&] { unit.OnInitializationComplete.Remove(listener); });
  try {
    start();
    return std::nullopt;
  } catch (const std::exception& error) {
    return StartFailure{error.what(), hasReported};
  }
}

}  // namespace

void ServiceLoader::RegisterService(BKService& service) {
  if (_services.Contains(service.serviceName)) return;
  if (service.serviceTemplate) {
    try {
      service.serviceObject = Instantiate(service.serviceTemplate, {.parent = _host.Owner()})
                                  .SetName(service.serviceName + "_Instance");
    } catch (const std::exception& error) {
      BriskoMeta::LogError("Failed to instantiate service object for " + service.serviceName +
                           ": " + error.what());
    }
  }
  _services.Set(service.serviceName, service);
  // The report goes to those who listen to the loader now, then to the loader's own count.
  for (const auto& listener : OnServiceInitialized.Listeners()) {
    service.OnInitializationComplete.Add(listener);
  }
  service.OnInitializationComplete.Add(this, &ServiceLoader::CountService);
}

void ServiceLoader::RegisterMetaComponent(BKMetaComponentConfig& component) {
  if (_components.Contains(component.componentName)) return;
  _components[component.componentName].config = component;
}

void ServiceLoader::RegisterMetaComponents(
    const std::vector<Ref<BKMetaComponentConfig>>& components) {
  for (const Ref<BKMetaComponentConfig>& component : components) {
    if (component) RegisterMetaComponent(*component);
  }
}

void ServiceLoader::Initialize(RemoteConfigBase& remoteConfigService) {
  if (std::exchange(_isStarted, true)) return;
  if (const auto tools = BriskoMeta::EnabledDebugTools()) {
    tools->InitializeStores(remoteConfigService);
  }
  InitializeServices(remoteConfigService);
  StartMetaComponents(remoteConfigService);
}

void ServiceLoader::InitializeServices(RemoteConfigBase& remoteConfig) {
  _totalServicesToLoad = static_cast<int>(_services.size());
  _completedServices = 0;
  if (_services.empty()) return OnAllServicesInitialized.Raise(true);

  for (const auto& [name, service] : _services) {
    BKService& unit = *service;
    unit._isInitialized = false;
    const auto failure = TryStart(unit, [&] {
      unit.UpdateFromRemoteConfig(remoteConfig.GetEffectiveConfigJson(unit.GetRemoteConfigKey(),
                                                                      unit.GetDefaultConfigJson()));
      unit.Initialize();
    });
    if (!failure) continue;
    if (failure->hasReported) {
      BriskoMeta::LogError("Service " + name + " threw after its report: " + failure->message);
    } else {
      unit.OnInitializationFailed(failure->message);
    }
  }
}

void ServiceLoader::CountService(BKService&, bool) {
  if (++_completedServices >= _totalServicesToLoad) OnAllServicesInitialized.Raise(true);
}

void ServiceLoader::StartMetaComponents(RemoteConfigBase& remoteConfig) {
  // No routine gets past its first wait in this frame, so the total is final before any report.
  for (const auto& [name, component] : _components) {
    const std::string defaultJson = component.config->GetDefaultConfigJson();
    std::string json =
        remoteConfig.GetEffectiveConfigJson(component.config->GetRemoteConfigKey(), defaultJson);
    if (json.empty()) json = defaultJson;
    if (!IsEnabledBy(json)) continue;
    ++_totalComponentsToLoad;
    _host.StartRoutine(StartMetaComponent(name, std::move(json)));
  }
  if (_totalComponentsToLoad == 0) OnAllMetaComponentsInitialized.Raise(true);
}

Routine ServiceLoader::StartMetaComponent(std::string name, std::string json) {
  const Ref<BKMetaComponentConfig> config = _components[name].config;
  co_await WaitForServices(config->RequiredServices());
  co_await NextFrame{};

  // A component without a handler stays counted and never reports, so the kit never says it is
  // initialised: a content mistake must not pass for a start.
  const Ref<BKMetaComponentBase> handler = CreateHandler(*config);
  if (!handler) co_return OnMetaComponentFailed.Raise(name);
  config->handler = _components[name].handler = handler;
  handler->OnInitializationComplete.Add(
      this, [this](BKMetaComponentBase&, bool) { CountMetaComponent(); });
  ConfigureHandler(name, json);

  // A handler that throws before its report would hold the kit's start-up for good; it counts as
  // failed instead.
  if (const auto failure = TryStart(*handler, [&] { handler->Initialize(); })) {
    BriskoMeta::LogError("Meta component " + name + " threw: " + failure->message);
    if (!failure->hasReported) {
      OnMetaComponentFailed.Raise(name);
      CountMetaComponent();
    }
  }
}

// Gives up silently: the component starts in any case, and copes with what is missing.
Routine ServiceLoader::WaitForServices(std::vector<std::string> names) {
  const auto isRegistered = [this](const std::string& name) { return _services.Contains(name); };
  const auto isReady = [this](const std::string& name) { return IsServiceInitialized(name); };
  if (!std::all_of(names.begin(), names.end(), isRegistered)) co_return;
  for (int poll = 0; poll < kDependencyPolls; ++poll) {
    if (std::all_of(names.begin(), names.end(), isReady)) co_return;
    co_await Seconds{kDependencyPollSeconds};
  }
}

// A template is a recipe with no object of its own, so there is no handler of the template's to
// fall back on: an instance that carries none, or that cannot be built, leaves the component
// without a handler.
Ref<BKMetaComponentBase> ServiceLoader::CreateHandler(const BKMetaComponentConfig& config) {
  if (!config.handlerTemplate) return nullptr;
  try {
    return Instantiate(config.handlerTemplate, {.parent = _host.Owner()})
        .Get<BKMetaComponentBase>();
  } catch (const std::exception& error) {
    BriskoMeta::LogError("Failed to instantiate handler for " + config.componentName + ": " +
                         error.what());
    return nullptr;
  }
}

void ServiceLoader::ConfigureHandler(const std::string& name, const std::string& json) {
  MetaComponent& component = _components[name];
  try {
    component.handler->UpdateFromRemoteConfig(json, *component.config);
    const Ref<BKMetaComponentConfig> runtimeConfig = component.handler->GetRuntimeConfig();
    if (!runtimeConfig) return;
    runtimeConfig->handler = component.handler;
    component.runtimeConfig = runtimeConfig;
    // Ending the copy makes whoever kept it look the component up again.
    component.disabledCopy.reset();
  } catch (const std::exception& error) {
    BriskoMeta::LogError("Failed to apply Remote Config for " + name + ": " + error.what());
  }
}

void ServiceLoader::CountMetaComponent() {
  if (++_completedComponents >= _totalComponentsToLoad) OnAllMetaComponentsInitialized.Raise(true);
}

Ref<BKService> ServiceLoader::GetService(std::string_view serviceName,
                                         bool requireInitialized) const {
  const Ref<BKService>* service = _services.Find(serviceName);
  return service && (!requireInitialized || (*service)->IsInitialized()) ? *service : nullptr;
}

bool ServiceLoader::IsServiceInitialized(std::string_view serviceName) const {
  return static_cast<bool>(GetService(serviceName, true));
}

Ref<BKMetaComponentConfig> ServiceLoader::GetMetaComponent(std::string_view componentName) {
  MetaComponent* component = _components.Find(componentName);
  return component ? RuntimeConfigOf(*component) : nullptr;
}

Ref<BKMetaComponentConfig> ServiceLoader::GetMetaComponent(
    const std::type_info& configurationType) {
  return FindMetaComponent(configurationType,
                           [](const BKMetaComponentConfig& config, const std::type_info& type) {
                             return typeid(config) == type;
                           });
}

Ref<BKMetaComponentConfig> ServiceLoader::FindMetaComponent(const std::type_info& type,
                                                            TypeTest matches) {
  MetaComponent* first = nullptr;
  for (auto& [name, component] : _components) {
    if (!matches(*component.config, type)) continue;
    // A disabled copy stored by an earlier lookup answers as well.
    if (component.runtimeConfig) return component.runtimeConfig;
    if (!first) first = &component;
  }
  return first ? RuntimeConfigOf(*first) : nullptr;
}

Ref<BKMetaComponentConfig> ServiceLoader::RuntimeConfigOf(MetaComponent& component) {
  if (!component.runtimeConfig) {
    component.disabledCopy = Assets::Clone(*component.config);
    component.disabledCopy->enabled = false;
    component.runtimeConfig = component.disabledCopy.get();
  }
  return component.runtimeConfig;
}

}  // namespace BriskoSDK
