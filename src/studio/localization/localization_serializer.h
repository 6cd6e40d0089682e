#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "platform/language.h"

namespace TarsenSDK::Localization {

using platform::LanguageCode;

/// One language's texts by key.
struct LanguageTexts {
  LanguageCode language;
  hx::OrderedMap<std::string> texts;
  bool operator==(const LanguageTexts&) const = default;
};
/// In the order of the table's header.
using Translations = std::vector<LanguageTexts>;

/// A table that repeats a key, or has a line with more texts than languages.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads the string table "langs", and writes it for authoring tools.
///
/// Cells are separated by commas and lines by line feeds alone. A cell in double quotes may hold
/// both. Two double quotes in a row always stand for one, even as a whole cell.
class LocalizationSerializer {
 public:
  /// Where a file of the folder "HvLocalization" is among the assets.
  static std::string ResourcePath(std::string_view fileName);
  static std::string pathLangCsvResources() { return ResourcePath("langs.csv"); }
  /// The same in the file system.
  static std::string pathLangCsv();

  /// Empty, with a logged error, when the table is missing. Throws `TableError`.
  static Translations LoadTranslations();
  /// Line feeds inside quotes come back as a backslash and an n.
  static std::vector<std::string> LoadTranslationCsv();
  /// An empty last cell does not count.
  static std::vector<std::string> ReadCsvLine(std::string_view line);
  /// One language for each cell but the first.
  static std::vector<LanguageCode> _HandleCsvFirstLine(const std::vector<std::string>& cells);
  /// By name, in any case, untrimmed; else `Unknown`.
  static LanguageCode GetLanguageCodeFromString(std::string_view name);

  static std::string SerealizeToCsv(const Translations& translations);
  /// Throws when the file cannot be written.
  static void SaveTranslation(const Translations& translations,
                              const std::string& file = pathLangCsv());
  /// Makes the folder of `file` if it is missing.
  static void CheckDirectory(const std::string& file = pathLangCsv());

 private:
  static void CsvAdd(std::string& csv, std::string_view cell);
  static void CsvNextLine(std::string& csv);
};

}  // namespace TarsenSDK::Localization
