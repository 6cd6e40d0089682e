/*
 * Builds the low-poly props of a tower layer from primitive shapes and hangs them on the layer as
 * tagged children. Builders such as `Houses` merge coloured shapes into one mesh, placing them
 * with `At`. `Add` shares that mesh by name and turns the new child to its heading. Props round
 * the pole are added once for a layer, while leaves, houses and fences are added for each piece
 * that is not deadly and are built to its length in cells.
 */
#include "content/world/decorations.h"

#include <fmt/core.h>

#include "content/world/layer_patterns.h"
#include "content/world/materials.h"
#include "content/world/measures.h"
#include "content/world/segment_mesh.h"
#include "content/world/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/tags.h"

namespace content {

using namespace hx;
using namespace shapes;

namespace {

constexpr Color kIron = Color::Hex(0x4A3F78);
constexpr Color kLampLight = Color::Hex(0xFFD25E);

/// Standing on a layer and facing outwards.
Pose At(float heading, float radius, float height = 0, float lean = 0) {
  // Heights count from the top of the ring, not from the layer's origin. A `lean` of 90 tips an
  // upright shape over until it lies along the heading, as the lamp's bracket does.
  return {Heading(heading) * radius + kUp * (kRingTop + height), {lean, heading, 0}};
}

/// The middle of one of `count` equal parts of a piece.
float PartHeading(int part, int count, int cells) {
  // Headings are relative to the middle of the piece, so they run from negative to positive. With
  // 3 cells of 15 degrees in 3 parts, the parts land at -15, 0 and 15.
  return ((part + 0.5f) / count - 0.5f) * cells * kCellDegrees;
}

Mesh Battlements() {
  constexpr Color kStone = Color::Hex(0x7A66B8);
  Mesh mesh;
  Append(mesh, Cylinder(kPoleRadius + 0.55f, 1.2f, 24), kStone, At(0, 0, -0.3f));
  for (int i = 0; i < 10; ++i) {
    Append(mesh, Box({1.5f, 1, 0.7f}), kStone, At(36.0f * i, kPoleRadius + 0.15f, 0.9f));
  }
  return mesh;
}

Mesh Windows() {
  // The outline is cut once and reused for the five windows, which stand 72 degrees apart.
  const Mesh pane = Cutout({{-0.7f, -1.4f},
                            {-0.7f, 0.6f},
                            {-0.5f, 1.1f},
                            {0, 1.5f},
                            {0.5f, 1.1f},
                            {0.7f, 0.6f},
                            {0.7f, -1.4f}},
                           0.2f);
  Mesh mesh;
  for (int i = 0; i < 5; ++i) {
    Append(mesh, pane, Color::Hex(0xFFB23E), At(72.0f * i, kPoleRadius + 0.05f, 5.5f));
  }
  return mesh;
}

Mesh Lamp() {
  Mesh mesh;
  // Cone and bulb share this radius so that they hang in line, while the bracket starts 0.05
  // inside the pole to leave no gap at the joint.
  const float radius = kPoleRadius + 0.85f;
  Append(mesh, Cylinder(0.09f, 0.95f), kIron, At(0, kPoleRadius - 0.05f, 7.1f, 90));
  Append(mesh, Cone(0.42f, 0.45f), kIron, At(0, radius, 6.7f));
  Append(mesh, Sphere(0.58f), kLampLight * 1.15f, At(0, radius, 6.25f));
  return mesh;
}

Mesh WarningSigns() {
  const std::vector<Vec2> triangle{{-1.3f, -0.8f}, {0, 1.45f}, {1.3f, -0.8f}};
  Mesh mesh;
  for (const float heading : {60.0f, 180.0f, 300.0f}) {
    Append(mesh, Cutout(triangle, 0.1f), Color::Hex(0xFFD43B),
           At(heading, kPoleRadius + 0.1f, 4.6f));
    // Bar and dot sit 0.1 further out than the triangle, otherwise they would be buried in it.
    Append(mesh, Box({0.26f, 0.85f, 0.1f}), kIron, At(heading, kPoleRadius + 0.2f, 4.5f));
    Append(mesh, Box({0.26f, 0.26f, 0.1f}), kIron, At(heading, kPoleRadius + 0.2f, 4.05f));
  }
  return mesh;
}

Mesh EnergyRings() {
  Mesh mesh;
  Append(mesh, Torus(kPoleRadius + 0.15f, 0.7f), kWhite, At(0, 0, 0.3f));
  Append(mesh, Torus(kPoleRadius + 0.05f, 0.3f), kWhite, At(0, 0, 1.5f));
  return mesh;
}

Mesh Fence(int cells) {
  constexpr Color kWood = Color::Hex(0xE0A060);
  constexpr float kRadius = kRingRadius - 0.6f;
  Mesh mesh;
  for (int cell = 0; cell < cells; ++cell) {
    // With as many parts as cells, each post stands at the middle of its cell.
    const float heading = PartHeading(cell, cells, cells);
    Append(mesh, Box({0.35f, 1.4f, 0.35f}), kWood, At(heading, kRadius));
    Append(mesh, Box({2.6f, 0.3f, 0.15f}), kWood, At(heading, kRadius + 0.2f, 0.8f));
  }
  return mesh;
}

Mesh Leaves(int cells) {
  Mesh leaf = Lathe({{0, 2.1f}, {0.42f, 1.3f}, {0.7f, 0.5f}, {0.6f, 0}}, 8);
  for (size_t i = 0; i < leaf.vertices.size(); ++i) {
    // The colour runs with height, from the first at y 0.3 to the second at y 1.3. It has to be
    // set per vertex because one leaf is one shape.
    leaf.colors[i] = Lerp(Color::Hex(0xF5308A), Color::Hex(0x8FE04A), leaf.vertices[i].y - 0.3f);
    // Flattens the round lathe shape into a blade.
    leaf.vertices[i].z *= 0.4f;
  }
  Mesh mesh;
  for (int cell = 0; cell < cells; ++cell) {
    Append(mesh, leaf, kWhite, At(PartHeading(cell, cells, cells), kRingRadius - 0.2f, -1.9f, 38));
  }
  return mesh;
}

Mesh Houses(int cells) {
  constexpr uint32_t kWalls[] = {0xFF9E7A, 0xFFE08A, 0x8FD3FF, 0xC9B5FF, 0xFFFFFF};
  // One house for two cells, rounded up, so a single cell still gets a house and 5 cells get 3.
  const int count = (cells + 1) / 2;
  Mesh mesh;
  for (int i = 0; i < count; ++i) {
    const float heading = PartHeading(i, count, cells);
    // Varies between 2 and 4 floors without random numbers, because pieces of equal length share
    // the mesh. For 4 cells, the two houses get 2 + 4 % 3 = 3 and 2 + 6 % 3 = 2 floors.
    const int floors = 2 + (i * 2 + cells) % 3;
    Append(mesh, Box({1.6f, 0.4f + 0.85f * floors, 1.5f}), Color::Hex(kWalls[(i + cells) % 5]),
           At(heading, kPoleRadius + 0.6f));
    for (int floor = 0; floor < floors; ++floor) {
      Append(mesh, Box({1.1f, 0.4f, 0.1f}), Color::Hex(0x4F6BC9),
             At(heading, kPoleRadius + 1.35f, 0.45f + 0.85f * floor));
    }
  }
  return mesh;
}

/// `cells` tells apart the meshes that share a tag.
template <class Build>
void Add(Object& layer, const char* tag, float heading, Material& material, const Build& build,
         int cells = 0) {
  // The name holds just the tag and `cells`, so `build` must depend on nothing else. The heading
  // stays out of the mesh and goes into the child's rotation, which lets equal pieces at different
  // headings use the same mesh.
  const MeshPtr mesh =
      Shared(fmt::format("{} {}", tag, cells), [&build] { return ToPieceSpace(build()); });
  Object& decoration = layer.AddChild(tag).SetTag(tag).SetLocalRotation(PieceRotation(heading));
  decoration.Add<MeshRenderer>(mesh, material);
}

void AddToPlainPieces(Object& layer, const char* tag, std::span<const Piece> ring,
                      Mesh (*build)(int cells)) {
  for (const Piece& piece : ring) {
    // Spikes must stay visible, so deadly pieces get no child at all.
    if (piece.isDeadly) continue;
    Add(
        layer, tag, piece.heading, ModelMaterial(), [&] { return build(piece.cells); },
        piece.cells);
  }
}

}  // namespace

void AddThemeDecorations(Object& layer, std::span<const Piece> ring) {
  // The rings are the same all the way round, so heading 0 will do.
  Add(layer, TAG_CHENSHI, 0, GlowingMaterial(), EnergyRings);
  AddToPlainPieces(layer, TAG_DRAGONFRUIT, ring, Leaves);
  AddToPlainPieces(layer, TAG_FAIL_0, ring, Houses);
}

void AddLevelDecorations(Object& layer, std::span<const Piece> ring, int variant) {
  // Turns the pole's props by 50 degrees from one variant to the next. That is no multiple of the
  // 36 degrees between merlons or the 72 between windows, so neighbouring variants do not look
  // alike.
  const float heading = 50.0f * variant;
  Add(layer, TAG_WALL, heading, ModelMaterial(), Battlements);
  Add(layer, TAG_WINDOW, heading, GlowingMaterial(), Windows);
  Add(layer, TAG_WARNING_LABELS, heading, ModelMaterial(), WarningSigns);
  // Variants 3, 7, 11 and so on get a lamp. It shares the windows' heading, and both builders
  // start at 0, so it hangs at the first window.
  if (variant % 4 == 3) Add(layer, TAG_MINER_LAMP, heading, GlowingMaterial(), Lamp);
  AddToPlainPieces(layer, TAG_FENCE, ring, Fence);
}

}  // namespace content
