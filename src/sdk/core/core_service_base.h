#pragma once

#include <string>

#include "engine/scene/assets.h"
#include "engine/scene/routine.h"

namespace BriskoSDK {

/// The gate that the kit's start-up must pass first. This base never opens; see `CoreService`.
class CoreServiceBase : public hx::Asset {
 public:
  /// The remote-configuration key of the core settings.
  static std::string GetCoreKey() { return "core"; }
  bool IsInitialized() const { return _isInitialized; }

  virtual void Initialize() {}
  virtual void UpdateFromRemoteConfig(const std::string& /*jsonData*/) {}
  virtual std::string GetDefaultConfigJson() const { return {}; }
  /// The work that needs the backend. `onComplete` runs only when it succeeded.
  virtual hx::Routine InitJobsRoutine(hx::Action /*onComplete*/) { co_return; }
  virtual hx::Routine StartupJobsRoutine(hx::Action /*onComplete*/) { co_return; }
  virtual void CheckInternetConnection() {}

 protected:
  bool _isInitialized = false;
};

}  // namespace BriskoSDK
