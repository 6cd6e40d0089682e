#pragma once

#include "platform/outcome.h"
#include "sdk/config/remote_config_base.h"

namespace BriskoSDK {

/// Fetches and activates the remote-configuration service's values once, at start-up, and keeps the
/// server's game variables.
class RemoteConfig final : public RemoteConfigBase {
 public:
  void Initialize() override;
  void FetchAndActivate() override;
  TextMap GetAllValues() const override;

  void InitGameVariables(const std::vector<RemoteVariable>& variables) override;
  void RemoveGameVariables(const std::vector<std::string>& keys) override;
  const hx::JsonObject& GetAllGameValues() const override { return _gameVariables; }

 private:
  std::optional<hx::Json> ReadValue(std::string_view key, hx::Json::Kind kind) const override;
  void Activate(const platform::Outcome& fetch);
  void EndFetch(const platform::Outcome& outcome);

  hx::JsonObject _gameVariables;
};

}  // namespace BriskoSDK
