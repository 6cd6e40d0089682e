#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/json.h"
#include "engine/scene/assets.h"
#include "engine/scene/object.h"

namespace BriskoSDK {

/// A long-lived feature of the kit. The root lists it; the loader registers it by name, hands it
/// its remote JSON once and initialises it; it reports completion when it is ready.
class BKService : public hx::Asset {
 public:
  /// The lookup name and, by default, the remote-configuration key.
  std::string serviceName;
  std::string serviceVersion = "1.0.0";
  std::string description;
  /// Optional. The loader makes `serviceObject` from it at registration.
  hx::Template serviceTemplate;
  hx::Ref<hx::Object> serviceObject;

  /// The completion report, with its success flag.
  hx::Event<BKService&, bool> OnInitializationComplete;

  /// True after a successful completion report.
  bool IsInitialized() const { return _isInitialized; }

  /// Must lead to `OnInitializationSuccess` or `OnInitializationFailed`, now or later.
  virtual void Initialize() = 0;
  virtual void InitFromExperiment(const std::string& jsonData) { UpdateFromRemoteConfig(jsonData); }
  virtual std::string GetRemoteConfigKey() const { return serviceName; }
  virtual void UpdateFromRemoteConfig(const std::string& /*jsonData*/) {}
  virtual std::string GetDefaultConfigJson() const { return "{}"; }
  virtual hx::JsonObject GetServiceInfo() const;
  virtual void OnInitializationSuccess();
  virtual void OnInitializationFailed(const std::string& error);

  /// Members of the default JSON that remote configuration is not expected to set.
  virtual std::vector<std::string> PrivateFieldNames() const { return {}; }

 private:
  friend class ServiceLoader;
  bool _isInitialized = false;
};

}  // namespace BriskoSDK
