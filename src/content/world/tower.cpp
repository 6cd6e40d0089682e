/*
 * Prepares everything the tower is built from: templates for the layers of six grades, the pole,
 * the finish and the power-ups, plus the first platform. A text pattern is cut into pieces, and
 * each piece becomes a turned mesh with a tag, and with a collider and a splat surface where the
 * ball can land. The layer templates hold builders that do this for their own pattern. A preview
 * made of the same visible pieces, but without colliders, follows the chosen theme until the tower
 * has layers of its own.
 */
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

// The preview's rings and the tower's first offset both use this, so the two line up.
constexpr float kLayerSpacing = 15;

/// A piece as it is seen.
Object& ShowPiece(Object& parent, const Piece& piece) {
  // The tag does more than mark the piece for the game: TowerPreview reads it to choose between
  // the deadly and the plain material.
  Object& segment = parent.AddChild("segment").SetTag(piece.isDeadly ? TAG_FAIL : TAG_UNTAGGED);
  segment.SetLocalRotation(PieceRotation(piece.heading))
      .Add<MeshRenderer>(SegmentMesh(piece.cells, piece.isDeadly),
                         piece.isDeadly ? DeadlyMaterial() : PlatformMaterial());
  return segment;
}

/// A piece that the ball can land on.
Object& AddPiece(Object& layer, const Piece& piece) {
  Object& segment = ShowPiece(layer, piece);
  // Half of the piece's angle, because a splat measures from the middle of the piece towards
  // either edge.
  segment.Add<SplatSurface>(piece.cells * kCellDegrees / 2);
  const MeshPtr floor = SegmentFloor(piece.cells);
  const std::vector<uint32_t> indices(floor->triangles.begin(), floor->triangles.end());
  // The name holds only the number of cells, so pieces of one size share a collision mesh. That
  // works because the heading is in the segment's rotation and not in the vertices.
  segment.Add<MeshCollider>().SetMesh(
      CollisionMesh::Shared(fmt::format("floor {}", piece.cells), floor->vertices, indices));
  return segment;
}

void AddRing(Object& layer, std::span<const Piece> ring) {
  for (const Piece& piece : ring) AddPiece(layer, piece);
  AddThemeDecorations(layer, ring);
}

void AddPrizes(Object& layer, std::string_view pattern) {
  for (int cell = 0; cell < kCellsPerLayer; ++cell) {
    // The pattern must have at least kCellsPerLayer characters, since this access isn't checked.
    const char mark = pattern[cell];
    if (mark != 'c' && mark != 'k' && mark != 'd') continue;
    // The half moves the prize from the edge of its cell to the middle: cell 3 is placed at 3.5.
    layer.AddChild(mark == 'c'   ? CoinTemplate()
                   : mark == 'k' ? CrownTemplate()
                                 : DiamondTemplate())
        .SetLocalPosition(shapes::Heading(HeadingOfCell(cell + 0.5f)) * kTrackRadius);
  }
}

std::vector<Template> LayersOfGrade(int grade) {
  std::vector<Template> layers;
  for (const std::string_view pattern : PatternsOfGrade(grade)) {
    // Read before the new template is added, so the first layer of grade 2 is named "layer 2-0".
    const int index = static_cast<int>(layers.size());
    // The capture copies the view but not its characters, so the patterns must live as long as the
    // templates.
    layers.emplace_back(fmt::format("layer {}-{}", grade, index), [=](Object& layer) {
      const std::vector<Piece> ring = CutRing(pattern);
      AddRing(layer, ring);
      // The sum varies the decorations from layer to layer. The third layer of grade 2 gets 4, as
      // does the first of grade 4.
      AddLevelDecorations(layer, ring, grade + index);
      AddPrizes(layer, pattern);
    });
  }
  return layers;
}

void BuildFinish(Object& root) {
  // A single piece covers the whole circle. ShowPiece has already tagged it as an ordinary piece,
  // so the finish tag must be set afterwards.
  Object& disc = AddPiece(root.SetTag(TAG_FINISH), {0, kCellsPerLayer}).SetTag(TAG_FINISH);
  disc.Get<MeshRenderer>()->material = SharedMaterial("finish", {.tile = "finish"});
}

Mesh PoleMesh() {
  Mesh pole = shapes::Lathe({{kPoleRadius, kPoleSegmentHeight}, {kPoleRadius, 0}}, 40, 4);
  // The sun only grazes an upright wall, which would leave a white pole grey.
  pole.colors.assign(pole.colors.size(), {1.07f, 1.085f, 1.09f});
  return pole;
}

void BuildPoleSegment(Object& root) {
  root.Add<MeshRenderer>(shapes::Shared("pole", PoleMesh), PoleMaterial());
}

/// Stands in for the tower on the start screen, in the level's theme, until the real one is built.
class TowerPreview final : public Component {
 public:
  explicit TowerPreview(Base& tower) : _tower(tower) {}

  void OnLateFrame() override {
    // Switches off the whole preview object, its pole and rings included.
    if (_tower->LastLayerIndex() > 0) return void(Owner().SetActive(false));
    const Ref<Theme> theme = ChangeThemes::m_chooseTheme();
    // The exchange remembers the new theme and returns the old one, so the loop below runs only
    // when the theme changes. A null theme leaves _shown as it was.
    if (!theme || theme == std::exchange(_shown, theme)) return;
    for (Object* part : Owner().Children()) {
      // Pole segments are recognised by their template, because their tag doesn't set them apart
      // from plain pieces.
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
  // Makes ten segments, two of them above the origin. Each mesh rises one segment height from its
  // own position, so they meet without gaps.
  for (int i = -2; i < 8; ++i) {
    preview.AddChild(tower.UnitGeom).SetLocalPosition({0, -kPoleSegmentHeight * i, 0});
  }

  constexpr std::string_view kPatterns[] = {"......======XXX=========", "==XXX=======......======",
                                            "=======XX=========......", "......==========XXX====="};
  float height = 0;
  for (const std::string_view pattern : kPatterns) {
    // Lowered before use, so the rings stand at -15, -30, -45 and -60, and height 0 is left to the
    // first platform.
    height -= kLayerSpacing;
    for (const Piece& piece : CutRing(pattern)) {
      ShowPiece(preview, piece).SetLocalPosition({0, height, 0});
    }
  }
}

}  // namespace

void WireTower(Base& tower) {
  tower.begin = LayersOfGrade(1);
  tower.easy = LayersOfGrade(2);
  tower.mid = LayersOfGrade(3);
  tower.hard = LayersOfGrade(4);
  tower.harder = LayersOfGrade(5);
  tower.hell = LayersOfGrade(6);
  tower.finish = Template("finish", BuildFinish);
  // Must be set before AddPreview, which builds its pole from this template.
  tower.UnitGeom = Template("pole", BuildPoleSegment);
  tower.boost = BoostTemplate();
  tower.flash = FlashTemplate();
  tower.pumpin = PumpkinTemplate();

  tower.mainBranch = tower.Owner().AddChild("mainBranch");
  tower.firstPlatform = tower.Owner().AddChild("firstPlatform");
  // It is on show before a level type trims it, so it has no level's decorations.
  AddRing(*tower.firstPlatform, CutRing(kStartPattern));
  tower.platforms = {tower.firstPlatform};
  // The first platform stands at height 0, so the next layer belongs one spacing below it.
  tower.currentYOffset = -kLayerSpacing;
  AddPreview(tower);
}

}  // namespace content
