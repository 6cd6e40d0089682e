/*
 * Gathers what a view shows and puts it in drawing order. `Collect` empties the queue and lets
 * each drawable add its meshes and quads, and those outside the view are dropped on the way in for
 * meshes and sprites, though not for plain quads. Then meshes are sorted one by one, while quads
 * are sorted by drawable and packed into a batch behind and a batch in front.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>
#include <tuple>

#include "base/guard.h"
#include "engine/render/atlas.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace hx {

void DrawQueue::AddMesh(const Mesh& mesh, const Material& material, const Mat4& world) {
  const MeshBounds& bounds = mesh.GetBounds();
  const Vec3 center(world * Vec4(bounds.center, 1));
  // The lengths of the matrix's columns are its scale along each axis, which sizes a sphere round
  // the mesh whatever its rotation. The queue keeps a pointer to the mesh, which must outlive its
  // use.
  const Vec3 scale(glm::length(Vec3(world[0])), glm::length(Vec3(world[1])),
                   glm::length(Vec3(world[2])));
  if (mesh.triangles.empty() || !_view.Sees(center, glm::length(bounds.extents * scale))) return;
  _meshes.push_back({&mesh, material.texture.Tile(), world, material.color,
                     material.specColor.WithAlpha(material.gloss),
                     material.emission.WithAlpha(material.rim), _view.DepthOf(center)});
}

void DrawQueue::AddQuad(const WorldQuad& quad) {
  const TextureRegion region = quad.region.texture ? quad.region : Atlas::Current().White();
  const auto left = TriangleBatch::Pack(quad.color, quad.blend);
  const auto right = quad.rightColor ? TriangleBatch::Pack(*quad.rightColor, quad.blend) : left;
  // Corners go from lower left to upper left, upper right and lower right, so the first two take
  // the left colour.
  _quads.push_back({region.texture,
                    {{{quad.corners[0], region.uvMin, left},
                      {quad.corners[1], region.At({0, 1}), left},
                      {quad.corners[2], region.uvMax, right},
                      {quad.corners[3], region.At({1, 0}), right}}}});
}

void DrawQueue::AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color,
                          Blend blend) {
  // `right` and `up` reach from the centre to the edges. Their summed lengths are never less than
  // the half diagonal: 3 and 4 give 7, where 5 would do.
  const Vec2 half(glm::length(right), glm::length(up));
  if (color.a <= 0 || !_view.Sees(center, half.x + half.y)) return;
  // Screen pixels for each unit of the sprite's size: 2 world units at 30 pixels each, for a
  // sprite 100 wide, make 0.6. The lower bound of 1 avoids dividing by an empty size.
  const Vec2 density = 2.0f * half * _view.PixelsPerUnit(center) / glm::max(sprite.Size(), 1.0f);
  // Things in the scene move and swell: their own size is as sharp as they need to be.
  const float pixelsPerUnit = std::min(std::max(density.x, density.y), 1.0f);
  AddQuad({{center - right - up, center - right + up, center + right + up, center + right - up},
           sprite.Region(pixelsPerUnit),
           color,
           blend});
}

void DrawQueue::Collect(const View& view, Color background) {
  _view = view;
  sky = {background, background, background};
  shadow = {};
  _meshes.clear();
  _quads.clear();
  _runs.clear();

  for (Drawable* drawable : Drawable::All()) {
    const size_t first = _quads.size();
    Guarded("drawing", [&] { drawable->Draw(*this); });
    if (_quads.size() == first) continue;
    const float depth = view.DepthOf(drawable->Owner().Position());
    // A run is one drawable's stretch of `_quads`. All of it sorts by the owner's depth, so its
    // quads keep the order in which they were added.
    _runs.push_back({drawable->sortingOrder, depth, first, _quads.size()});
  }
  SortMeshes();
  BatchQuads();
}

void DrawQueue::SortMeshes() {
  std::ranges::sort(_meshes, {}, [](const MeshItem& item) {
    const bool isSolid = !item.IsSeeThrough();
    // Solid meshes come first, grouped by texture and mesh and near before far within a group.
    // See-through ones follow from far to near, so that each blends over what lies behind it.
    return std::tuple(!isSolid, isSolid ? 0 : -item.depth, item.texture, item.mesh, item.depth);
  });
}

void DrawQueue::BatchQuads() {
  std::ranges::sort(
      _runs, {}, [](const QuadRun& run) { return std::tuple(run.order, -run.depth, run.first); });
  _backQuads.Clear();
  _frontQuads.Clear();
  for (const QuadRun& run : _runs) {
    TriangleBatch& batch = run.order < 0 ? _backQuads : _frontQuads;
    for (size_t i = run.first; i < run.end; ++i) {
      batch.AddPolygon(*_quads[i].texture, _quads[i].corners);
    }
  }
}

}  // namespace hx
