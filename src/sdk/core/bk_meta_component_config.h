#pragma once

#include <string>
#include <vector>

#include "engine/scene/assets.h"

namespace hx {
class FieldList;
}

namespace BriskoSDK {

class BKMetaComponentBase;

/// The settings of an optional feature, which remote configuration can change or switch off.
/// Make it with `Assets::Shared` and keep it copyable: lookups clone one that was not started.
class BKMetaComponentConfig : public hx::Asset {
 public:
  /// The lookup name and the remote-configuration key.
  std::string componentName;
  std::string componentVersion = "1.0.0";
  bool enabled = true;
  /// The loader waits for these services before it creates the handler.
  std::vector<std::string> requiredServices;
  /// Builds the object that carries the handler.
  hx::Template handlerTemplate;
  /// The live handler. Keep a looked-up configuration only once this is set: before that the
  /// lookup gives a disabled copy, which ends when the component starts.
  hx::Ref<BKMetaComponentBase> handler;

  virtual const std::vector<std::string>& RequiredServices() const { return requiredServices; }
  virtual void Initialize() {}
  virtual std::string GetRemoteConfigKey() const { return componentName; }

  /// The members of the remote JSON. A derived configuration calls this, then lists its own.
  virtual void Fields(hx::FieldList& field);
  /// Those of `Fields` that remote configuration is not expected to set.
  virtual std::vector<std::string> PrivateFieldNames() const { return {}; }
  std::string GetDefaultConfigJson() const;
};

}  // namespace BriskoSDK
