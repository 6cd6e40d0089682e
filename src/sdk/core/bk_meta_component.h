#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"
#include "sdk/core/bk_meta_component_config.h"

namespace BriskoSDK {

/// What the loader sees of a meta component's handler. Handlers derive `BKMetaComponent<T>`.
class BKMetaComponentBase : public hx::Component {
 public:
  /// The completion report, with its success flag.
  hx::Event<BKMetaComponentBase&, bool> OnInitializationComplete;

  bool IsInitialized() const { return _isInitialized; }

  /// Called once, after the remote JSON was applied. Must lead to one of the two reports below.
  virtual void Initialize() {}
  virtual void OnInitializationSuccess();
  virtual void OnInitializationFailed(const std::string& error);
  virtual void Cleanup() { _isInitialized = false; }
  virtual void UpdateFromRemoteConfig(const std::string& /*configJson*/,
                                      BKMetaComponentConfig& /*component*/) {}
  /// The configuration that lookups shall see.
  virtual hx::Ref<BKMetaComponentConfig> GetRuntimeConfig() const { return nullptr; }

 protected:
  /// Overwrites the fields that `json` names; a text that cannot be read is logged instead.
  static void Overwrite(BKMetaComponentConfig& component, const std::string& json);

 private:
  bool _isInitialized = false;
};

/// The handler of a meta component whose configuration is a `T`.
template <class T>
class BKMetaComponent : public BKMetaComponentBase {
 public:
  hx::Ref<T> GetConfig() const { return config; }
  void SetDefaultConfig(hx::Ref<T> defaultConfig) { _defaultConfig = defaultConfig; }

  void UpdateFromRemoteConfig(const std::string& configJson,
                              BKMetaComponentConfig& component) override {
    config = _defaultConfig = dynamic_cast<T*>(&component);
    if (config) Overwrite(component, configJson);
  }
  hx::Ref<BKMetaComponentConfig> GetRuntimeConfig() const override { return config; }

 protected:
  /// The configuration asset itself, not a copy. Set before `Initialize`.
  hx::Ref<T> config;

 private:
  hx::Ref<T> _defaultConfig;
};

}  // namespace BriskoSDK
