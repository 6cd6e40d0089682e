#include "content/world/tower.h"

#include <fmt/core.h>

#include "content/world/decorations.h"
#include "content/world/layer_patterns.h"
#include "content/world/materials.h"
#include "content/world/measures.h"
#include "content/world/pickups.h"
#include "content/world/segment_mesh.h"
#include "content/world/shapes.h"
#include "content/world/splat.h"
#include "engine/physics/collision_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/base.h"
#include "game/core/tags.h"
#include "game/view/change_themes.h"

namespace content {

using namespace hx;

namespace {

// A longer stretch is cut up, so that a layer bursts into several pieces.
constexpr int kLongestPiece = 6;
constexpr float kLayerSpacing = 15;

enum class Cell { Gap, Plain, Deadly };

Cell CellAt(std::string_view pattern, int index) {
  const char mark = pattern[index % kCellsPerLayer];
  return mark == '.' ? Cell::Gap : mark == 'X' ? Cell::Deadly : Cell::Plain;
}

float HeadingOf(float cell) { return 180 + cell * kCellDegrees; }

Object& AddPiece(Object& layer, float heading, int cells, bool isDeadly, Material& material) {
  Object& piece = layer.AddChild("segment").SetLocalRotation(PieceRotation(heading));
  piece.Add<RingPiece>(cells * kCellDegrees / 2);
  piece.Add<MeshRenderer>(SegmentMesh(cells, isDeadly), material);
  const MeshPtr floor = SegmentFloor(cells);
  const std::vector<uint32_t> indices(floor->triangles.begin(), floor->triangles.end());
  piece.Add<MeshCollider>().SetMesh(
      CollisionMesh::Shared(fmt::format("floor {}", cells), floor->vertices, indices));
  return piece;
}

void AddStretch(Object& layer, int first, int length, Cell kind) {
  for (int pieces = (length + kLongestPiece - 1) / kLongestPiece; pieces > 0; --pieces) {
    const int cells = length / pieces;
    const float heading = HeadingOf(first + cells / 2.0f);
    if (kind == Cell::Deadly) {
      AddPiece(layer, heading, cells, true, DeadlyMaterial()).SetTag(TAG_FAIL);
    } else {
      AddPiece(layer, heading, cells, false, PlatformMaterial());
      DecoratePiece(layer, heading, cells);
    }
    first += cells;
    length -= cells;
  }
}

// From a gap on, so that a stretch across the pattern's two ends stays in one.
void AddRing(Object& layer, std::string_view pattern) {
  const int start = static_cast<int>(pattern.find('.'));
  for (int first = start, end = start; first < start + kCellsPerLayer; first = end) {
    const Cell kind = CellAt(pattern, first);
    while (end < start + kCellsPerLayer && CellAt(pattern, end) == kind) ++end;
    if (kind != Cell::Gap) AddStretch(layer, first, end - first, kind);
  }
}

void AddPrizes(Object& layer, std::string_view pattern) {
  for (int cell = 0; cell < kCellsPerLayer; ++cell) {
    const char mark = pattern[cell];
    if (mark != 'c' && mark != 'k' && mark != 'd') continue;
    layer.AddChild(mark == 'c'   ? CoinTemplate()
                   : mark == 'k' ? CrownTemplate()
                                 : DiamondTemplate())
        .SetLocalPosition(shapes::Heading(HeadingOf(cell + 0.5f)) * kTrackRadius);
  }
}

std::vector<Template> LayersOfGrade(int grade) {
  std::vector<Template> layers;
  for (const std::string_view pattern : PatternsOfGrade(grade)) {
    const int index = static_cast<int>(layers.size());
    layers.push_back(
        LayerTemplate(fmt::format("layer {}-{}", grade, index), pattern, index + grade));
  }
  return layers;
}

void BuildFinish(Object& root) {
  Material& chequers = SharedMaterial("finish", {.tile = "finish"});
  AddPiece(root.SetTag(TAG_FINISH), 0, kCellsPerLayer, false, chequers).SetTag(TAG_FINISH);
}

void BuildPoleSegment(Object& root) {
  const MeshPtr mesh = shapes::Shared("pole", [] {
    return shapes::Lathe({{kPoleRadius, kPoleSegmentHeight}, {kPoleRadius, 0}}, 40, 4);
  });
  root.Add<MeshRenderer>(mesh, PoleMaterial());
}

/// Stands in for the tower on the start screen, in the level's theme, until the real one is built.
class TowerPreview final : public Component {
 public:
  explicit TowerPreview(Base& tower) : _tower(tower) {}

  void OnLateFrame() override {
    if (_tower->LastLayerIndex() > 0) return void(Owner().SetActive(false));
    const Ref<Theme> theme = ChangeThemes::m_chooseTheme();
    if (!theme || theme == std::exchange(_shown, theme)) return;
    for (Object* part : Owner().Children()) {
      const bool isPole = part->Source() == _tower->UnitGeom;
      const Ref<Material> themed = isPole                    ? theme->m_ClinderMat
                                   : part->Tag() == TAG_FAIL ? theme->m_DiePanzi
                                                             : theme->m_Panzi;
      if (themed) part->Get<MeshRenderer>()->material = themed;
    }
  }

 private:
  Ref<Base> _tower;
  Ref<Theme> _shown;
};

void AddPreview(Base& tower) {
  Object& preview = tower.Owner().AddChild("preview");
  preview.Add<TowerPreview>(tower);
  for (int i = -2; i < 8; ++i) {
    preview.AddChild(tower.UnitGeom).SetLocalPosition({0, -kPoleSegmentHeight * i, 0});
  }

  struct Piece {
    int layer;
    float heading;
    int cells;
    bool isDeadly = false;
  };
  constexpr Piece kPieces[] = {
      {1, 105, 6},          {1, 15, 6},  {1, 285, 6}, {1, 225, 2, true}, {2, 200, 6},
      {2, 132.5f, 3, true}, {2, 290, 6}, {2, 20, 6},  {3, 150, 6},       {3, 60, 6},
      {3, 217.5f, 3, true}, {3, 330, 6}, {4, 240, 6}, {4, 330, 6},       {4, 60, 6}};
  for (const Piece& piece : kPieces) {
    Object& part = preview.AddChild("segment").SetTag(piece.isDeadly ? TAG_FAIL : TAG_UNTAGGED);
    part.SetLocalPosition({0, -kLayerSpacing * piece.layer, 0})
        .SetLocalRotation(PieceRotation(piece.heading))
        .Add<MeshRenderer>(SegmentMesh(piece.cells, piece.isDeadly),
                           piece.isDeadly ? DeadlyMaterial() : PlatformMaterial());
  }
}

}  // namespace

Template LayerTemplate(std::string name, std::string_view pattern, int variant) {
  return Template(std::move(name), [pattern, variant](Object& layer) {
    AddRing(layer, pattern);
    AddPrizes(layer, pattern);
    DecoratePole(layer, variant);
  });
}

void WireTower(Base& tower) {
  tower.begin = LayersOfGrade(1);
  tower.easy = LayersOfGrade(2);
  tower.mid = LayersOfGrade(3);
  tower.hard = LayersOfGrade(4);
  tower.harder = LayersOfGrade(5);
  tower.hell = LayersOfGrade(6);
  tower.finish = Template("finish", BuildFinish);
  tower.UnitGeom = Template("pole", BuildPoleSegment);
  tower.boost = BoostTemplate();
  tower.flash = FlashTemplate();
  tower.pumpin = PumpkinTemplate();

  tower.mainBranch = tower.Owner().AddChild("mainBranch");
  tower.firstPlatform = tower.Owner().AddChild(LayerTemplate("firstPlatform", kStartPattern, 0));
  tower.platforms = {tower.firstPlatform};
  tower.currentYOffset = -kLayerSpacing;
  AddPreview(tower);
}

}  // namespace content
