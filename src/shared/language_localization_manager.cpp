/*
 * Loads the text table on the first lookup and answers later ones from memory. Loading turns the
 * device language into a column number, then splits the file into rows and keeps the key and that
 * one column's cell. The GetString variants share the lookup and differ in what they replace in
 * the entry.
 */
#include "shared/language_localization_manager.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/text.h"
#include "engine/storage/stored.h"
#include "engine/ui/label.h"
#include "studio/localization/language_controller.h"

using namespace hx;
using platform::LanguageCode;

namespace {

constexpr std::string_view kTableFile = "text/Localization.txt";
// A plain pointer, because a string_view would not convert implicitly to the std::string that the
// lookups return.
constexpr const char* kNotFound = "String not found!";

// The order has to match the table's columns after the key: English is 0 and stands in cell 1,
// German is 1 and stands in cell 2.
constexpr std::array kColumns{
    LanguageCode::English,           LanguageCode::German,     LanguageCode::Italian,
    LanguageCode::Spanish,           LanguageCode::Portuguese, LanguageCode::Japanese,
    LanguageCode::ChineseSimplified, LanguageCode::French,     LanguageCode::Russian};

int ColumnOf(LanguageCode language) {
  const auto column = std::find(kColumns.begin(), kColumns.end(), language);
  // A language without a column falls back to 0, English.
  return column == kColumns.end() ? 0 : static_cast<int>(column - kColumns.begin());
}

/// Where the quoted cell that `text` starts with is closed; `npos` if it starts with none.
size_t FindClosingQuote(std::string_view text) {
  if (!text.starts_with('"')) return text.npos;
  size_t closing = text.npos;
  // A doubled quote does not end the cell, so the search goes on behind the pair: in "a""b";c it
  // passes index 2 and stops at 5.
  for (size_t at = text.find('"', 1); at != text.npos; at = text.find('"', at + 2)) {
    if (at > 1) closing = at;
    if (!text.substr(at).starts_with("\"\"")) break;
  }
  return closing;
}

}  // namespace

std::vector<std::string> LanguageLocalizationManager::SplitCsvLine(std::string_view line) {
  std::vector<std::string> cells;
  while (!line.empty()) {
    if (const size_t closing = FindClosingQuote(line); closing != line.npos) {
      cells.emplace_back(line.substr(1, closing - 1));
      line.remove_prefix(closing + 1);
    } else {
      const std::string& cell = cells.emplace_back(line.substr(0, line.find_first_of(";\r\n")));
      line.remove_prefix(cell.size());
      if (cell.empty() && !line.starts_with(';')) {
        line.remove_prefix(1);  // a stray line end counts as one empty cell
        continue;
      }
    }
    if (line.starts_with(';')) line.remove_prefix(1);
  }
  return cells;
}

void LanguageLocalizationManager::LoadLocalization() {
  // An empty map is in place before the file is read, so a failed load is not tried again on every
  // lookup.
  localization.emplace();
  currentLanguage = ColumnOf(TarsenSDK::Localization::LanguageController::languageSystem());
  Stored::SetInt("currentLanguage", currentLanguage);
  // Most of what the screen shows is in this column, so its lines break by the column's rules.
  Label::SetLanguage(platform::LanguageTag(kColumns[static_cast<size_t>(currentLanguage)]));

  const std::optional<std::string> table = Assets::ReadFile(kTableFile);
  if (!table) return Log::Error("[Localization]: Can't load {}", kTableFile);
  for (const std::string& row : Split(*table, '\n')) AddRow(row);
}

void LanguageLocalizationManager::AddRow(std::string_view row) {
  if (row.ends_with('\r')) row.remove_suffix(1);
  if (row.empty()) return;
  const std::vector<std::string> cells = SplitCsvLine(row);
  // Cell 0 is the key, so German, column 1, needs at least three cells. The row is not empty here,
  // so cell 0 exists for the warning.
  if (std::ssize(cells) <= currentLanguage + 1) {
    Log::Warning("[Localization]: The row \"{}\" is too short and is skipped", cells[0]);
  } else if (!localization->emplace(cells[0], cells[currentLanguage + 1]).second) {
    Log::Warning("[Localization]: The key \"{}\" is repeated; its first row holds", cells[0]);
  }
}

const std::string* LanguageLocalizationManager::FindEntry(std::string_view key) {
  if (!localization) LoadLocalization();
  const auto entry = localization->find(key);
  return entry == localization->end() ? nullptr : &entry->second;
}

std::string LanguageLocalizationManager::GetString(std::string_view key) {
  const std::string* entry = FindEntry(key);
  if (!entry) return kNotFound;
  return ReplaceAll(ReplaceAll(*entry, "<<", "<color=#ffffffff>"), ">>", "</color>");
}

std::string LanguageLocalizationManager::GetString(std::string_view key, std::string_view XXX) {
  const std::string* entry = FindEntry(key);
  return entry ? ReplaceAll(*entry, "XXX", XXX) : kNotFound;
}

std::string LanguageLocalizationManager::GetString(std::string_view key, std::string_view XXX,
                                                   std::string_view YYY) {
  // XXX is filled in first, so a YYY inside its value is replaced too.
  return ReplaceAll(GetString(key, XXX), "YYY", YYY);
}
