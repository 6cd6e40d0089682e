/*
 * Turns a table row and a level index into numbers of layers per grade. CountGrades reads the row
 * and adds the extras of high levels, LayerBudget sums such counts, and EaseAfterFails shifts
 * finished counts downwards in place. Layouts and boosts come from cells whose parts are separated
 * by '#'.
 */
#include "game/core/level_plan.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/log.h"
#include "base/math.h"
#include "base/numbers.h"
#include "base/text.h"
#include "game/core/config.h"

using namespace hx;

namespace {

/// Keeps a mistyped cell from asking for a tower that would never finish building.
constexpr int kMostPerCell = 1000;
constexpr int kLastEasedLevel = 49;
constexpr int kLowestEasedGrade = 4;

/// One more layer for every `levelsPerLayer` levels past `fromLevel`, up to `most`.
int ExtraLayers(int level, int fromLevel, int levelsPerLayer, int most) {
  // Level 73 with 50, 5 and 50 gives 23 / 5 = 4 layers; levels before `fromLevel` go negative and
  // are clamped to 0.
  return Clamp((level - fromLevel) / levelsPerLayer, 0, most);
}

}  // namespace

const GradeRule& RuleOfGrade(int grade) {
  static constexpr GradeRule kRules[kHighestOwnGrade] = {
      {15, 20, 60}, {15, 60, 80}, {17.5f, 80, 120}, {18, 90, 180}, {18, 90, 220}, {18, 90, 260}};
  // The grade must be at least 1; grades 7 to 10 take the fourth entry.
  return kRules[(grade > kHighestOwnGrade ? 4 : grade) - 1];
}

GradeCounts CountGrades(const CSV& table, int row, int level) {
  GradeCounts counts{};
  for (int grade = 1; grade <= kHighestGrade; ++grade) {
    counts[grade] = Clamp(table.getInt(row, "degree" + ToText(grade)), 0, kMostPerCell);
  }
  // The extras stop growing at level 300 for grade 4, 450 for grade 5 and 700 for grade 6.
  counts[4] += ExtraLayers(level, 50, 5, 50);
  counts[5] += ExtraLayers(level, 150, 10, 30);
  counts[6] += ExtraLayers(level, 300, 20, 20);
  return counts;
}

int LayerBudget(const CSV& table, int row, int level) {
  // Past level 300 the row stays fixed, while the level itself still drives the extras.
  const GradeCounts counts =
      CountGrades(table, level > Config::kLevelRows ? Config::kLevelRows : row, level);
  return std::accumulate(counts.begin(), counts.end(), 0);
}

void EaseAfterFails(GradeCounts& counts, int level, int fails, int failBlessCount) {
  if (level > kLastEasedLevel || fails <= failBlessCount) return;

  // With a failBlessCount of 3, eight fails give 8 - 6 = 2 passes. The 64-bit type keeps the
  // doubling from overflowing.
  const int64_t passes = int64_t{fails} - 2 * int64_t{failBlessCount};
  for (int64_t pass = 0; pass < passes; ++pass) {
    bool moved = false;
    // Going downwards lets a moved layer move again in the same pass: a lone grade 6 layer ends as
    // grade 3. The total stays the same.
    for (int grade = kHighestGrade; grade >= kLowestEasedGrade; --grade) {
      if (counts[grade] <= 0) continue;
      --counts[grade];
      ++counts[grade - 1];
      moved = true;
    }
    // Once grades 4 and up are empty, further passes would change nothing.
    if (!moved) return;
  }
}

std::optional<std::vector<std::string>> ReadLayout(const CSV& table, int row) {
  std::vector<std::string> entries = Split(table.getString(row, "manual"), '#');
  if (entries.size() <= 2) return std::nullopt;
  return entries;
}

int ReadExtraBoosts(const CSV& table, int row) {
  const std::vector<std::string> fields = Split(table.getString(row, "boost"), '#');
  if (fields.size() <= 2) return 0;
  return std::min(TruncateToInt(ReadCellPart(fields[2])), kMostPerCell);
}

float ReadCellPart(const std::string& part) {
  const std::optional<float> number = ParseFloat(part);
  // Infinity and NaN are refused too, since callers may convert the result to an integer.
  if (number && std::isfinite(*number)) return *number;
  Log::Error("[Game]: \"{}\" in a level's table row is not a number", part);
  return 0;
}
