#pragma once

#include <string>

#include "sdk/util/text_map.h"

/// Sends the game's own events straight to the app-analytics service.
class FirebaseAnalyticsSender {
 public:
  /// One event, with one text parameter for each entry.
  static void SubmitCustomStats(const BriskoSDK::TextMap& stats, const std::string& eventName);
};
