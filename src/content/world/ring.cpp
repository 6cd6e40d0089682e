#include "content/world/ring.h"

#include "content/world/layer_patterns.h"

namespace content {
namespace {

// A longer stretch is cut up, so that a layer bursts into several pieces.
constexpr int kLongestPiece = 6;

enum class Cell { Gap, Plain, Deadly };

Cell CellAt(std::string_view pattern, int index) {
  const char mark = pattern[index % kCellsPerLayer];
  return mark == '.' ? Cell::Gap : mark == 'X' ? Cell::Deadly : Cell::Plain;
}

void CutStretch(std::vector<Piece>& pieces, int first, int end, Cell kind) {
  for (int left = (end - first + kLongestPiece - 1) / kLongestPiece; left > 0; --left) {
    const int cells = (end - first) / left;
    pieces.push_back({HeadingOfCell(first + cells / 2.0f), cells, kind == Cell::Deadly});
    first += cells;
  }
}

}  // namespace

float HeadingOfCell(float cell) { return 180 + cell * kCellDegrees; }

// From a gap on, so that a stretch across the pattern's two ends stays in one.
std::vector<Piece> CutRing(std::string_view pattern) {
  std::vector<Piece> pieces;
  const int start = static_cast<int>(pattern.find('.'));
  for (int first = start, end = start; first < start + kCellsPerLayer; first = end) {
    const Cell kind = CellAt(pattern, first);
    while (end < start + kCellsPerLayer && CellAt(pattern, end) == kind) ++end;
    if (kind != Cell::Gap) CutStretch(pieces, first, end, kind);
  }
  return pieces;
}

}  // namespace content
