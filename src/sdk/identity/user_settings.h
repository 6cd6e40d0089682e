#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.h"

namespace BriskoSDK {

/// The user service's remote settings. Only `RulesetIDAndroid` has an effect on this platform.
struct UserSettings {
  /// The app-tracking prompt in one language.
  struct LocalizationMessage {
    int32_t language = 0;
    std::string message;
    std::string manualIsoCode;

    void Fields(hx::FieldList& field) {
      field("language", language)("message", message)("manualIsoCode", manualIsoCode);
    }
  };

  bool enabled = true;
  std::string RulesetIDAndroid;
  std::string RulesetIDIos;
  std::string EnglishDefaultMessage;
  std::vector<LocalizationMessage> LocalizationMessages;

  void Fields(hx::FieldList& field) {
    field("enabled", enabled)("RulesetIDAndroid", RulesetIDAndroid)("RulesetIDIos", RulesetIDIos);
    field("EnglishDefaultMessage", EnglishDefaultMessage);
    field("LocalizationMessages", LocalizationMessages);
  }
};

}  // namespace BriskoSDK
