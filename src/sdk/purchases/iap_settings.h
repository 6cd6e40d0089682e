#pragma once

#include <string>

#include "base/record.h"

namespace BriskoSDK {

/// The purchases settings. Their names are the keys of the service's remote JSON.
struct IAPSettings {
  bool enabled = true;
  /// True: the store-purchase service; false: the built-in test store, on every platform.
  bool useRevenueCat = false;
  std::string amazonApiKey = "unknown_amazon_api_key";
  std::string googleApiKey = "unknown_google_api_key";
  std::string iosApiKey = "unknown_ios_api_key";

  void Fields(hx::FieldList& field) {
    field("enabled", enabled)("useRevenueCat", useRevenueCat)("amazonApiKey", amazonApiKey);
    field("googleApiKey", googleApiKey)("iosApiKey", iosApiKey);
  }
};

}  // namespace BriskoSDK
