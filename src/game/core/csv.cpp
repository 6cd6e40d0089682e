/*
 * Turns the text of a table file into rows of cells and answers lookups by row and column. Loading
 * replaces the previous contents as a whole. The number getters read through getString, which
 * gives an empty text for a missing cell, so a gap quietly reads as 0 while malformed text is also
 * reported.
 */
#include "game/core/csv.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"

using namespace hx;

namespace {

/// Reads a decimal number that may have its sign at the end, as some spreadsheets write it.
std::optional<float> ParseDecimal(std::string_view cell) {
  const std::string_view text = Trim(cell);
  if (!text.ends_with('-') && !text.ends_with('+')) return ParseFloat(text);
  // "12.5-" becomes "-12.5" before parsing.
  return ParseFloat(text.back() + std::string(text.substr(0, text.size() - 1)));
}

}  // namespace

bool CSV::loadData(std::string_view bytes) {
  if (!TextLoader::loadData(bytes)) return false;

  // The pair "\r\n" goes first; replacing "\r" first would turn it into two line breaks and add
  // empty rows.
  std::vector<std::string> lines =
      Split(ReplaceAll(ReplaceAll(data(), "\r\n", "\n"), "\r", "\n"), '\n');
  // A final line break leaves an empty last entry, which would count as a row.
  if (lines.back().empty()) lines.pop_back();

  m_ArrayData.clear();
  // The remembered positions belong to the old contents.
  _reportedCells.clear();
  for (const std::string& line : lines) m_ArrayData.push_back(Split(line, ','));
  length = getCount() - 1;
  return true;
}

int CSV::getcol(std::string_view name) const {
  if (m_ArrayData.empty()) return -1;
  const std::vector<std::string>& header = m_ArrayData.front();
  for (int column = 1; column < std::ssize(header); ++column) {
    if (header[column] == name) return column;
  }
  return -1;
}

int CSV::getInt(int row, std::string_view column) const {
  return getInt(row, column == "NULL" ? 1 : getcol(column));
}

int CSV::getInt(int row, int column) const {
  const std::string& cell = getString(row, column);
  const std::optional<int> value = ParseInt(cell);
  if (!value && !cell.empty()) ReportNotANumber(row, column);
  return value.value_or(0);
}

// Unlike getInt, this accepts a trailing sign and looks "NULL" up as an ordinary header name.
float CSV::getFloat(int row, std::string_view column) const {
  const std::string& cell = getString(row, column);
  const std::optional<float> value = ParseDecimal(cell);
  if (!value && !cell.empty()) ReportNotANumber(row, getcol(column));
  return value.value_or(0);
}

const std::string& CSV::getString(int row, std::string_view column) const {
  return getString(row, getcol(column));
}

const std::string& CSV::getString(int row, int column) const {
  // Static, so that the returned reference stays valid after the call.
  static const std::string kNoCell;
  if (row < 0 || row >= getCount()) return kNoCell;
  const std::vector<std::string>& cells = m_ArrayData[row];
  // Lines are split independently, so a row may be shorter than the header.
  return column >= 0 && column < std::ssize(cells) ? cells[column] : kNoCell;
}

// Only once per cell, since some are read every frame.
void CSV::ReportNotANumber(int row, int column) const {
  if (!_reportedCells.emplace(row, column).second) return;
  Log::Error("[Game]: {} row {}, column {}: \"{}\" is not a number", _filename, row,
             getString(0, column), getString(row, column));
}
