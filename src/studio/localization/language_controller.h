#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "platform/language.h"

namespace TarsenSDK::Localization {

using platform::LanguageCode;

struct LanguageReplacementItem {
  LanguageCode from;
  LanguageCode to;
};

/// Which language stands in for one that is not enabled.
struct LanguageReplacement {
  std::optional<LanguageCode> Find(LanguageCode from) const;

  std::vector<LanguageReplacementItem> replacements;
};

/// The app's default, enabled and selected languages.
class LanguageController {
 public:
  /// Once for every change of the selection, inside the call.
  static inline hx::Event<> onLanguageChanged;

  static LanguageCode languageDefault();
  static void SetLanguageDefault(LanguageCode language);
  /// Never empty: in place of an empty list the default language is enabled.
  static const std::vector<LanguageCode>& languagesEnabled();
  static void SetLanguagesEnabled(std::vector<LanguageCode> languages);
  static bool isLanguageEnabled(LanguageCode language);
  static LanguageCode languageSystem();
  static const LanguageReplacement& languagesReplacements();

  /// The stored choice. The first call stores the system's language if it is enabled, else the
  /// default.
  static LanguageCode languageSelected();
  /// For a language that is not enabled it takes its replacement, else the default, else the first
  /// enabled one.
  static void SetLanguageSelected(LanguageCode language);
  static void ChangeLanguage(LanguageCode language) { SetLanguageSelected(language); }
  /// The selected language's place among the enabled ones, or -1.
  static int IndexOfSelected();

  static std::string GetLocalizedLanguageName(LanguageCode language);
  static int LanguageCodeToInt(LanguageCode language) { return static_cast<int>(language); }
  static LanguageCode IntToLanguageCode(int number) { return static_cast<LanguageCode>(number); }
};

}  // namespace TarsenSDK::Localization
