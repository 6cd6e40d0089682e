#pragma once

#include <string>

#include "platform/outcome.h"
#include "sdk/core/bk_meta_component.h"

namespace BriskoSDK {

class FirebaseInstallationsHandler;

/// The settings of the installation identity.
class FirebaseInstallations final : public BKMetaComponentConfig {
 public:
  bool autoRefreshToken = true;
  int32_t tokenRefreshIntervalMinutes = 160;
  bool generateIdOnInit = true;

  void Fields(hx::FieldList& field) override;
  hx::Ref<FirebaseInstallationsHandler> GetHandler() const;
};

/// Fetches this installation's id and token in the background, and keeps the token fresh.
class FirebaseInstallationsHandler final : public BKMetaComponent<FirebaseInstallations> {
 public:
  void Initialize() override;
  void Cleanup() override;

  bool Enabled() const { return config->enabled; }
  bool AutoRefreshToken() const { return config->autoRefreshToken; }
  int32_t TokenRefreshIntervalMinutes() const { return config->tokenRefreshIntervalMinutes; }
  bool GenerateIdOnInit() const { return config->generateIdOnInit; }

  // Empty before the first answer.
  const std::string& GetInstallationId() const { return _installationId; }
  const std::string& GetInstallationToken() const { return _installationToken; }

  // Neither does anything unless the handler is initialised.
  void RefreshToken();
  void DeleteInstallation();

 private:
  platform::OnResult<std::string> KeepIn(std::string& value, std::string what);
  void FetchToken();
  hx::Routine RefreshPeriodically();

  std::string _installationId;
  std::string _installationToken;
  hx::RoutineHandle _tokenRefreshRoutine;
};

}  // namespace BriskoSDK
