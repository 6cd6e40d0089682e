#pragma once

#include <string>

#include "base/record.h"

namespace BriskoSDK {

/// The backend client's settings. The field names are the keys of the service's remote JSON.
struct APISettings {
  /// Carried along; nothing depends on it.
  bool enabled = true;
  bool isUnifiedIdEnabled = true;
  std::string apiBaseUrl;
  /// The Basic credentials, as `CryptographyHelper::UselessEncode` gives them.
  std::string authNameE;
  std::string authPassE;
  /// The least time between two score reports, in seconds.
  int eventTrackerCooldown = 30;
  int sessionKeepAliveIntervalInMinutes = 5;

  void Fields(hx::FieldList& field) {
    field("enabled", enabled)("isUnifiedIdEnabled", isUnifiedIdEnabled)("apiBaseUrl", apiBaseUrl);
    field("authNameE", authNameE)("authPassE", authPassE);
    field("eventTrackerCooldown", eventTrackerCooldown);
    field("sessionKeepAliveIntervalInMinutes", sessionKeepAliveIntervalInMinutes);
  }
};

}  // namespace BriskoSDK
