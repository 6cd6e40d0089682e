/*
 * Records how a service's start ended and reports it. Both completion methods set the flag before
 * they raise the event, so a listener that asks `IsInitialized` gets the new state.
 */
#include "sdk/core/bk_service.h"

#include "sdk/core/brisko_meta.h"

namespace BriskoSDK {

hx::JsonObject BKService::GetServiceInfo() const {
  return {{"ServiceName", serviceName},
          {"IsInitialized", _isInitialized},
          {"RemoteConfigKey", GetRemoteConfigKey()}};
}

void BKService::OnInitializationSuccess() {
  _isInitialized = true;
  OnInitializationComplete.Raise(*this, true);
}

void BKService::OnInitializationFailed(const std::string& error) {
  _isInitialized = false;
  BriskoMeta::LogError("Service " + serviceName + " initialization failed: " + error);
  OnInitializationComplete.Raise(*this, false);
}

}  // namespace BriskoSDK
