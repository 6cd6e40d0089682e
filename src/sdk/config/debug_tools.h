#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/remote_variable.h"

namespace BriskoSDK {

class RemoteConfigBase;

/// What the kit needs of the debugger: its build switch and its local layers over remote
/// configuration. An asset of the debug tools implements it, and the root holds that asset.
class IDebugTools {
 public:
  virtual bool IsDebuggerEnabled() const = 0;

  /// Loads the override and preset stores. May be called repeatedly.
  virtual void InitializeStores(RemoteConfigBase& remoteConfig) = 0;
  /// The JSON text that the applied preset holds for a unit's key.
  virtual std::optional<std::string> TryGetPreset(std::string_view key) = 0;
  /// The JSON text of the local override of a unit's key.
  virtual std::optional<std::string> TryGetOverride(std::string_view key) = 0;

  /// Lays the debug game variables over those of the status answer.
  virtual void MergeGameVariablesInto(std::vector<RemoteVariable>& variables) = 0;

 protected:
  ~IDebugTools() = default;
};

}  // namespace BriskoSDK
