#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/base_loader.h"

/// A comma-separated table whose row 0 is the header. There is no quoting and no trimming.
/// A cell that does not exist reads as 0 or as the empty text; one that should be a number and is
/// not reads as 0 and is logged once.
class CSV : public TextLoader {
 public:
  bool loadDataPublic(std::string_view bytes) { return loadData(bytes); }

  /// The index of a column, or -1. The first column is never found.
  int getcol(std::string_view name) const;
  /// The column "NULL" is the second one, whatever its header says.
  int getInt(int row, std::string_view column) const;
  int getInt(int row, int column) const;
  float getFloat(int row, std::string_view column) const;
  const std::string& getString(int row, std::string_view column) const;
  const std::string& getString(int row, int column) const;
  /// The number of rows with the header.
  int getCount() const { return static_cast<int>(m_ArrayData.size()); }

  /// The number of data rows.
  int length = 0;

 protected:
  bool loadData(std::string_view bytes) override;

 private:
  void ReportNotANumber(int row, int column) const;

  std::vector<std::vector<std::string>> m_ArrayData;
  mutable std::set<std::pair<int, int>> _reportedCells;
};
