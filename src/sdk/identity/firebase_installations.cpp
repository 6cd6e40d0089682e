#include "sdk/identity/firebase_installations.h"

#include <algorithm>

#include "base/record.h"
#include "platform/installation_identity.h"
#include "platform/services.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/on_frame_thread.h"

using namespace hx;

namespace BriskoSDK {
namespace {

platform::InstallationIdentity& Service() {
  return platform::Get<platform::InstallationIdentity>();
}

}  // namespace

void FirebaseInstallations::Fields(FieldList& field) {
  BKMetaComponentConfig::Fields(field);
  field("autoRefreshToken", autoRefreshToken);
  field("tokenRefreshIntervalMinutes", tokenRefreshIntervalMinutes);
  field("generateIdOnInit", generateIdOnInit);
}

Ref<FirebaseInstallationsHandler> FirebaseInstallations::GetHandler() const {
  return handler.As<FirebaseInstallationsHandler>();
}

void FirebaseInstallationsHandler::Initialize() {
  try {
    if (GenerateIdOnInit()) Service().GetId(KeepIn(_installationId, "ID"));
    FetchToken();
    _tokenRefreshRoutine.Stop();
    if (AutoRefreshToken()) _tokenRefreshRoutine = StartRoutine(RefreshPeriodically());
  } catch (const std::exception& error) {
    return OnInitializationFailed(std::string("Firebase Installations initialization failed: ") +
                                  error.what());
  }
  OnInitializationSuccess();
}

void FirebaseInstallationsHandler::Cleanup() {
  _tokenRefreshRoutine.Stop();
  _installationId.clear();
  _installationToken.clear();
  BKMetaComponent::Cleanup();
}

platform::OnResult<std::string> FirebaseInstallationsHandler::KeepIn(std::string& value,
                                                                     std::string what) {
  using Answer = platform::Result<std::string>;
  const auto keep = [&value, what](const Answer& answer) {
    if (answer.Ok()) {
      value = answer.value;
    } else {
      BriskoMeta::LogError("Failed to get Firebase Installation " + what + ": " + *answer.error);
    }
  };
  return OnFrameThread<Answer>({this, keep});
}

void FirebaseInstallationsHandler::FetchToken() {
  Service().GetToken(false, KeepIn(_installationToken, "Token"));
}

Routine FirebaseInstallationsHandler::RefreshPeriodically() {
  do {
    // At least a minute: a remote 0 would otherwise ask the service on every frame.
    co_await Seconds{60.0 * std::max(1, TokenRefreshIntervalMinutes())};
    RefreshToken();
  } while (IsInitialized() && AutoRefreshToken());
}

void FirebaseInstallationsHandler::RefreshToken() {
  if (IsInitialized()) FetchToken();
}

void FirebaseInstallationsHandler::DeleteInstallation() {
  if (!IsInitialized()) return;
  const auto forget = [this](const platform::Outcome& outcome) {
    if (!outcome.Ok()) {
      return BriskoMeta::LogError("Failed to delete Firebase Installation: " + *outcome.error);
    }
    _installationId.clear();
    _installationToken.clear();
  };
  Service().Delete(OnFrameThread<platform::Outcome>({this, forget}));
}

}  // namespace BriskoSDK
