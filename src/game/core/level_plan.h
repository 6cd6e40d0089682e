#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

class CSV;

// The arithmetic of a level: how many layers of which grade a table row asks for.

inline constexpr int kHighestGrade = 10;
/// Grades above this one share the templates of grade 4, and hand-made layouts cannot use them.
inline constexpr int kHighestOwnGrade = 6;

/// Layers per grade; entry 0 is not used.
using GradeCounts = std::array<int, kHighestGrade + 1>;

/// How the layers of one grade are stacked.
struct GradeRule {
  /// The distance down to the next layer.
  float spacing;
  /// The turn to the next layer is at least `minTurn` and less than `maxTurn` degrees.
  int minTurn;
  int maxTurn;
};

const GradeRule& RuleOfGrade(int grade);

/// A row's "degree" columns, with the extra layers that high levels get.
GradeCounts CountGrades(const CSV& table, int row, int level);
/// The most layers that a counted level may have.
int LayerBudget(const CSV& table, int row, int level);
/// Moves layers to easier grades for a player who keeps failing one of the first fifty levels.
void EaseAfterFails(GradeCounts& counts, int level, int fails, int failBlessCount);

/// The entries of a row's hand-made layout, if it has one.
std::optional<std::vector<std::string>> ReadLayout(const CSV& table, int row);
/// The number of extra Boost pickups that a row asks for.
int ReadExtraBoosts(const CSV& table, int row);
/// A number within a table cell. Anything else is logged and reads as 0.
float ReadCellPart(const std::string& part);
