#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"
#include "sdk/core/bk_meta_component.h"
#include "sdk/core/bk_service.h"

namespace BriskoSDK {

class RemoteConfigBase;

/// The kit's container: registers services and meta components by name, starts them with their
/// remote JSON, counts their reports and answers lookups. In every lookup by type, `T` may also be
/// an interface that the unit implements.
class ServiceLoader : public hx::Tracked {
 public:
  /// Units are created below `host`'s object, and routines run on it.
  explicit ServiceLoader(hx::Component& host) : _host(host) {}

  /// Each service's report goes to the listeners that this has when the service is registered,
  /// before the report is counted; later listeners hear nothing.
  hx::Event<BKService&, bool> OnServiceInitialized;
  hx::Event<bool> OnAllServicesInitialized;
  /// A component whose handler could not be made, or whose handler threw before its report.
  hx::Event<const std::string&> OnMetaComponentFailed;
  hx::Event<bool> OnAllMetaComponentsInitialized;

  // The first registration of a name wins.
  void RegisterService(BKService& service);
  void RegisterMetaComponent(BKMetaComponentConfig& component);
  void RegisterMetaComponents(const std::vector<hx::Ref<BKMetaComponentConfig>>& components);

  /// Initialises the services in the order of registration, then starts the meta components.
  void Initialize(RemoteConfigBase& remoteConfigService);

  hx::Ref<BKService> GetService(std::string_view serviceName, bool requireInitialized) const;
  template <class T>
  hx::Ref<T> GetService(bool requireInitialized) const {
    for (const auto& [name, service] : _services) {
      const hx::Ref<T> match = service.template As<T>();
      if (match && (!requireInitialized || service->IsInitialized())) return match;
    }
    return nullptr;
  }
  bool IsServiceInitialized(std::string_view serviceName) const;

  // Each gives the live configuration, or a disabled copy of one that has not been started. By
  // type: what the first configuration of that type that has been looked up or started gives,
  // else a disabled copy of the first.
  hx::Ref<BKMetaComponentConfig> GetMetaComponent(std::string_view componentName);
  hx::Ref<BKMetaComponentConfig> GetMetaComponent(const std::type_info& configurationType);
  template <class T>
  hx::Ref<T> GetMetaComponent() {
    const auto isT = [](const BKMetaComponentConfig& config, const std::type_info&) {
      return dynamic_cast<const T*>(&config) != nullptr;
    };
    return FindMetaComponent(typeid(T), isT).template As<T>();
  }

  /// The first live handler that is a `T`.
  template <class T>
  hx::Ref<T> GetHandler(bool requireInitialized) const {
    for (const auto& [name, component] : _components) {
      const hx::Ref<T> match = component.handler.template As<T>();
      if (match && (!requireInitialized || component.handler->IsInitialized())) return match;
    }
    return nullptr;
  }

  int TotalServicesToLoad() const { return _totalServicesToLoad; }
  int CompletedServices() const { return _completedServices; }
  int TotalComponentsToLoad() const { return _totalComponentsToLoad; }
  int CompletedComponents() const { return _completedComponents; }

 private:
  struct MetaComponent {
    hx::Ref<BKMetaComponentConfig> config;
    hx::Ref<BKMetaComponentBase> handler;
    /// What lookups give: the handler's configuration, or else `disabledCopy`.
    hx::Ref<BKMetaComponentConfig> runtimeConfig;
    std::unique_ptr<BKMetaComponentConfig> disabledCopy;
  };
  using TypeTest = bool (*)(const BKMetaComponentConfig&, const std::type_info&);

  void InitializeServices(RemoteConfigBase& remoteConfig);
  void CountService(BKService& service, bool success);

  void StartMetaComponents(RemoteConfigBase& remoteConfig);
  hx::Routine StartMetaComponent(std::string name, std::string json);
  hx::Routine WaitForServices(std::vector<std::string> names);
  hx::Ref<BKMetaComponentBase> CreateHandler(const BKMetaComponentConfig& config);
  void ConfigureHandler(const std::string& name, const std::string& json);
  void CountMetaComponent();

  hx::Ref<BKMetaComponentConfig> FindMetaComponent(const std::type_info& type, TypeTest matches);
  static hx::Ref<BKMetaComponentConfig> RuntimeConfigOf(MetaComponent& component);

  hx::Component& _host;
  hx::OrderedMap<hx::Ref<BKService>> _services;
  hx::OrderedMap<MetaComponent> _components;
  bool _isStarted = false;
  int _totalServicesToLoad = 0;
  int _completedServices = 0;
  int _totalComponentsToLoad = 0;
  int _completedComponents = 0;
};

}  // namespace BriskoSDK
