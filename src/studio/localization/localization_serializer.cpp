/*
 * Converts between the CSV table and one ordered map of texts per language. On loading, the file
 * is cut into lines and each line into cells; the header's languages make the columns, which the
 * later lines fill by position. Saving runs the other way and escapes the cells so that the same
 * reader can take them apart.
 */
#include "studio/localization/localization_serializer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/assets.h"

using namespace hx;

namespace TarsenSDK::Localization {
namespace {

constexpr std::string_view kEscapedLineFeed = "\\n";

// Needs at least one cell, the key. A line may be short: the languages it does not reach get no
// entry for the key, while an empty cell between others stores an empty text.
void AddLine(Translations& columns, const std::vector<std::string>& cells) {
  const std::string& key = cells.front();
  if (cells.size() - 1 > columns.size()) {
    throw TableError("the line \"" + key + "\" of langs.csv has more texts than languages");
  }
  for (size_t cell = 1; cell < cells.size(); ++cell) {
    OrderedMap<std::string>& texts = columns[cell - 1].texts;
    if (texts.Contains(key)) throw TableError("the key \"" + key + "\" is twice in langs.csv");
    texts.Set(key, ReplaceAll(cells[cell], kEscapedLineFeed, "\n"));
  }
}

// Names that are not recognised all read as `Unknown`, so only the first such column survives.
Translations WithoutRepeatedLanguages(Translations columns) {
  Translations distinct;
  for (LanguageTexts& column : columns) {
    if (std::ranges::count(distinct, column.language, &LanguageTexts::language) > 0) continue;
    distinct.push_back(std::move(column));
  }
  return distinct;
}

}  // namespace

std::string LocalizationSerializer::ResourcePath(std::string_view fileName) {
  return fmt::format("text/HvLocalization/{}", fileName);
}

std::string LocalizationSerializer::pathLangCsv() {
  return Assets::FilePath(pathLangCsvResources());
}

Translations LocalizationSerializer::LoadTranslations() {
  const std::vector<std::string> lines = LoadTranslationCsv();
  if (lines.empty()) return {};

  // A repeated language keeps its column until the end, so that those after it are not shifted.
  Translations columns;
  for (const LanguageCode language : _HandleCsvFirstLine(ReadCsvLine(lines.front()))) {
    columns.push_back({language});
  }
  for (size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string> cells = ReadCsvLine(lines[line]);
    // A blank line, such as the one after the file's final line feed, has no cells and is skipped.
    if (!cells.empty()) AddLine(columns, cells);
  }
  return WithoutRepeatedLanguages(std::move(columns));
}

std::vector<std::string> LocalizationSerializer::LoadTranslationCsv() {
  const std::optional<std::string> table = Assets::ReadFile(pathLangCsvResources());
  if (!table) {
    Log::Error("Can't load langs.csv!");
    return {};
  }
  std::vector<std::string> lines(1);
  bool quoted = false;
  for (const char character : *table) {
    // A doubled quote flips the flag twice and so leaves it unchanged. The quotes stay in the line
    // for `ReadCsvLine` to interpret.
    if (character == '"') quoted = !quoted;
    if (character != '\n') {
      lines.back() += character;
    } else if (quoted) {
      lines.back() += kEscapedLineFeed;
    } else {
      lines.emplace_back();
    }
  }
  return lines;
}

std::vector<std::string> LocalizationSerializer::ReadCsvLine(std::string_view line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (size_t at = 0; at < line.size(); ++at) {
    // Tested before the single quote, or a doubled one would toggle quoting twice and vanish. The
    // line "a ""b"", c",d gives the two cells a "b", c and d.
    if (line.substr(at).starts_with("\"\"")) {
      cells.back() += line[at++];
    } else if (line[at] == '"') {
      quoted = !quoted;
    } else if (line[at] == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += line[at];
    }
  }
  if (cells.back().empty()) cells.pop_back();
  return cells;
}

std::vector<LanguageCode> LocalizationSerializer::_HandleCsvFirstLine(
    const std::vector<std::string>& cells) {
  std::vector<LanguageCode> languages;
  for (size_t cell = 1; cell < cells.size(); ++cell) {
    languages.push_back(GetLanguageCodeFromString(cells[cell]));
  }
  return languages;
}

LanguageCode LocalizationSerializer::GetLanguageCodeFromString(std::string_view name) {
  for (int number = 0; number < static_cast<int>(LanguageCode::Unknown); ++number) {
    const auto language = static_cast<LanguageCode>(number);
    if (EqualsIgnoreCase(name, platform::LanguageName(language))) return language;
  }
  return LanguageCode::Unknown;
}

std::string LocalizationSerializer::SerealizeToCsv(const Translations& translations) {
  std::string csv;
  std::vector<std::string> keys;
  CsvAdd(csv, "");
  for (const auto& [language, texts] : translations) {
    CsvAdd(csv, platform::LanguageName(language));
    for (const auto& [key, text] : texts) {
      if (std::ranges::count(keys, key) == 0) keys.push_back(key);
    }
  }
  CsvNextLine(csv);

  for (const std::string& key : keys) {
    CsvAdd(csv, key);
    for (const LanguageTexts& column : translations) {
      const std::string* text = column.texts.Find(key);
      CsvAdd(csv, text ? *text : "");
    }
    CsvNextLine(csv);
  }
  return csv + '\n';
}

void LocalizationSerializer::CsvAdd(std::string& csv, std::string_view cell) {
  // Quotes are doubled even in a cell that gets no enclosing ones, since the reader collapses
  // pairs everywhere: say "hi" is written as say ""hi"".
  const std::string_view quote = cell.find_first_of(",\n") == cell.npos ? "" : "\"";
  csv += fmt::format("{0}{1}{0},", quote, ReplaceAll(cell, "\"", "\"\""));
}

// Drops the comma after the last cell and those of empty cells at the end: k,x,,, becomes k,x. A
// text that ends in a comma keeps it, because its closing quote comes after.
void LocalizationSerializer::CsvNextLine(std::string& csv) {
  while (csv.ends_with(',')) csv.pop_back();
  csv += '\n';
}

void LocalizationSerializer::SaveTranslation(const Translations& translations,
                                             const std::string& file) {
  CheckDirectory(file);
  std::ofstream stream(file, std::ios::binary);
  // Flushed before the check, since a buffered write may fail only then; the check also catches a
  // file that did not open.
  stream << SerealizeToCsv(translations) << std::flush;
  if (!stream) throw std::runtime_error("cannot write " + file);
}

void LocalizationSerializer::CheckDirectory(const std::string& file) {
  // Made absolute first, because a bare file name has no parent path to create.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
}

}  // namespace TarsenSDK::Localization
