#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/remote_config_base.h"
#include "sdk/core/service_loader.h"

namespace BriskoSDK {

class Analytics;
class BriskoMetaSetting;
class CoreService;
class CoreServiceBase;
class IDebugTools;

/// The root of the rewards kit. It outlives scene loads, starts the kit's units in a fixed order,
/// and is the way to every service and meta component. Look a unit up at the moment of use, and do
/// nothing when it is missing. A lookup's `T` may be an interface that the unit implements.
class BriskoMeta final : public hx::Component {
 public:
  hx::Ref<BriskoMetaSetting> briskoMetaSetting;
  hx::Ref<CoreServiceBase> coreUnit;
  hx::Ref<RemoteConfigBase> remoteConfigService;
  hx::Ref<Analytics> analytics;
  /// In the order in which they start. Either list may hold empty slots.
  std::vector<hx::Ref<BKService>> _services;
  std::vector<hx::Ref<BKMetaComponentConfig>> _metaComponents;
  /// Optional; see `EnabledDebugTools`.
  hx::Ref<IDebugTools> debugTools;
  bool shouldAutoInit = true;

  /// The root; an unconfigured one is made when no scene holds any. None once the app is quitting.
  static hx::Ref<BriskoMeta> Instance();
  /// As `Instance`, but neither searches the scene nor makes a root.
  static hx::Ref<BriskoMeta> Existing();

  /// Whether start-up is complete. The account check may still be running.
  static bool IsInitialized();
  static bool IsServicesInitialized();
  static bool IsCoreServicesInitialized();
  static bool IsMetaComponentsInitialized();
  /// Raised when start-up completes, and not replayed: test `IsInitialized` before subscribing.
  static hx::Event<bool>& OnInitialized();

  /// The first initialised service that is a `T`.
  template <class T>
  static hx::Ref<T> GetServiceStatic() {
    const hx::Ref<BriskoMeta> root = Existing();
    return root ? root->GetService<T>(true) : nullptr;
  }
  static hx::Ref<BKService> GetServiceStatic(std::string_view serviceName, bool requireInitialized);

  template <class T>
  static T GetRemoteValue(std::string_view key, T defaultValue) {
    const hx::Ref<BriskoMeta> root = Existing();
    if (!root || !root->remoteConfigService) return defaultValue;
    return root->remoteConfigService->GetValue<T>(key, std::move(defaultValue));
  }

  /// The debug tools, only in a build whose debugger switch is on.
  static hx::Ref<IDebugTools> EnabledDebugTools();

  // The kit's log. Any thread may write; lines from workers appear with the next frame.
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  /// The core unit when it is a `CoreService`.
  hx::Ref<CoreService> coreService() const;

  template <class T>
  hx::Ref<T> GetService(bool requireInitialized) const {
    return _loader.GetService<T>(requireInitialized);
  }
  hx::Ref<BKService> GetService(std::string_view serviceName, bool requireInitialized) const {
    return _loader.GetService(serviceName, requireInitialized);
  }
  template <class T>
  bool IsServiceInitialized() const {
    return static_cast<bool>(GetService<T>(true));
  }

  // Each gives the live configuration, or a disabled copy of one that has not been started.
  template <class T>
  hx::Ref<T> GetMetaComponent() {
    return _loader.GetMetaComponent<T>();
  }
  hx::Ref<BKMetaComponentConfig> GetMetaComponent(std::string_view componentName) {
    return _loader.GetMetaComponent(componentName);
  }
  hx::Ref<BKMetaComponentConfig> GetMetaComponent(const std::type_info& configurationType) {
    return _loader.GetMetaComponent(configurationType);
  }
  template <class T>
  bool IsMetaComponentEnabled() {
    const hx::Ref<T> config = GetMetaComponent<T>();
    return config && config->enabled;
  }

  /// The first live handler that is a `T`, initialised or not.
  template <class T>
  hx::Ref<T> GetHandler() const {
    return _loader.GetHandler<T>(false);
  }
  /// `T` is the handler's class.
  template <class T>
  bool IsMetaComponentInitialized() const {
    return static_cast<bool>(_loader.GetHandler<T>(true));
  }

  /// The start-up sequence. It starts by itself unless `shouldAutoInit` is cleared.
  hx::Routine Init();

  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnQuit() override;

 private:
  void StartUnits();
  void OnServiceInitialized(BKService& service, bool success);
  void OnAllServicesInitialized(bool success);
  void OnAllMetaComponentsInitialized(bool success);
  void AnnounceIfComplete();

  ServiceLoader _loader{*this};
  bool _coreServicesInitialized = false;
  bool _servicesInitialized = false;
  bool _metaComponentsLoaded = false;
};

}  // namespace BriskoSDK
