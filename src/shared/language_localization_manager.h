#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/singleton_behaviour.h"

/// The game's own texts, from assets/text/Localization.txt: one row per key, one column per
/// language, separated by semicolons. The device's language picks the column, once per run.
class LanguageLocalizationManager final : public SingletonBehaviour<LanguageLocalizationManager> {
 public:
  /// The entry with "<<" and ">>" turned into white colour markup, or "String not found!".
  std::string GetString(std::string_view key);
  /// The entry with "XXX" and then "YYY" filled in. These two leave "<<" and ">>" alone.
  std::string GetString(std::string_view key, std::string_view XXX);
  std::string GetString(std::string_view key, std::string_view XXX, std::string_view YYY);

  /// The column in use, from 0 for English.
  int GetCurrentLanguage() const { return currentLanguage; }

  void LoadLocalization();
  /// A quoted cell may hold semicolons. A semicolon at the end of the row gives no last cell.
  static std::vector<std::string> SplitCsvLine(std::string_view line);

 private:
  /// Null when the table lacks the key.
  const std::string* FindEntry(std::string_view key);
  void AddRow(std::string_view row);

  int currentLanguage = 0;
  std::optional<std::map<std::string, std::string, std::less<>>> localization;
};
