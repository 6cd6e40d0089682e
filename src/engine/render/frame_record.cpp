/*
 * Compares what a new frame would be drawn from with a copy of what the last one was, and collects
 * the screen areas where the two differ. `Update` first settles whether the whole screen counts as
 * changed, then compares the scene, then the triangles given in pixels. Only after that does it
 * overwrite the record, because both comparisons read the old one. Meshes are paired by their
 * place in the queue, quads and screen triangles by their place in the batch, and whatever differs
 * damages both its old and its new area.
 */
#include "engine/render/frame_record.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/render/mesh.h"

namespace hx {
namespace {

using Vertex = TriangleBatch::Vertex;
using Call = TriangleBatch::Call;
using MeshItem = DrawQueue::MeshItem;

// Compares floats exactly, so even the smallest change of a corner counts.
bool operator==(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.uv == b.uv && a.color == b.color &&
         a.textureSlot == b.textureSlot;
}
// `depth` is not compared: items that differ in it alone count as alike. The mesh is compared by
// address, not by content.
bool operator==(const MeshItem& a, const MeshItem& b) {
  return a.mesh == b.mesh && a.texture == b.texture && a.world == b.world && a.color == b.color &&
         a.specular == b.specular && a.emission == b.emission;
}
bool operator==(const Sky& a, const Sky& b) {
  return a.top == b.top && a.middle == b.middle && a.bottom == b.bottom;
}
bool operator==(const BlobShadow& a, const BlobShadow& b) {
  return a.source == b.source && a.radius == b.radius && a.reach == b.reach &&
         a.darkness == b.darkness;
}
bool operator==(const Lighting& a, const Lighting& b) {
  return a.ambient == b.ambient && a.sun == b.sun && a.towardsSun == b.towardsSun &&
         a.hazeStart == b.hazeStart && a.hazePerUnit == b.hazePerUnit;
}
bool operator==(const View& a, const View& b) {
  return a.eye == b.eye && a.worldToClip == b.worldToClip && a.viewport == b.viewport;
}

/// How far beside a shadow's source, in its radii, a surface may still darken: past one radius only
/// where a slanted triangle's corners spread the shadow unevenly.
constexpr float kShadowSpread = 2;

/// One triangle of a batch, with the texture that its call gives it.
struct Triangle {
  // The first of three neighbouring vertices in the batch's own storage, so it is good only while
  // that storage stays in place.
  const Vertex* corners;
  const Texture* texture;

  bool operator==(const Triangle& other) const {
    return texture == other.texture && corners[0] == other.corners[0] &&
           corners[1] == other.corners[1] && corners[2] == other.corners[2];
  }
};

// Flattens the calls, so that batches are compared by triangle and not by call. A call of 7
// vertices from 0 gives the triangles at 0 and 3, and the vertex left over is dropped.
std::vector<Triangle> TrianglesOf(std::span<const Vertex> vertices, std::span<const Call> calls) {
  std::vector<Triangle> triangles;
  triangles.reserve(vertices.size() / 3);
  for (const Call& call : calls) {
    for (int first = call.firstVertex; first + 3 <= call.firstVertex + call.vertexCount;
         first += 3) {
      const Vertex* corners = &vertices[static_cast<size_t>(first)];
      // The first corner's slot speaks for all three, and the clamp keeps it within the call's
      // textures.
      const auto slot = static_cast<size_t>(std::clamp(static_cast<int>(corners->textureSlot), 0,
                                                       TriangleBatch::kTexturesPerCall - 1));
      triangles.push_back({corners, call.textures[slot]});
    }
  }
  return triangles;
}

/// Where on the screen points lie, or nothing when one is behind the eye.
std::optional<Rect> Project(std::span<const Vec3> points, const View* view) {
  // Starting from the opposite extremes lets the first point replace both.
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max(std::numeric_limits<float>::lowest());
  for (const Vec3& point : points) {
    Vec2 pixel(point);
    if (view) {
      const Vec4 clip = view->worldToClip * Vec4(point, 1);
      // Dividing by a `w` near zero or below it would give a huge or mirrored position, so one
      // such point voids the whole area.
      if (clip.w < 1e-4f) return std::nullopt;
      // Turns -1 to 1 into a share of the viewport. With x = 1 and w = 2 the share is 0.75, which
      // in a viewport 400 wide that starts at 100 is pixel 400.
      pixel = view->viewport.Min() + (Vec2(clip) / clip.w * 0.5f + 0.5f) * view->viewport.Size();
    }
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  return Rect::FromCorners(min, max);
}

void AddTriangle(const Triangle& triangle, const View* view, Vec2 screen, Damage& damage) {
  const std::array<Vec3, 3> points{triangle.corners[0].position, triangle.corners[1].position,
                                   triangle.corners[2].position};
  const std::optional<Rect> area = Project(points, view);
  // Without a usable area the change could show anywhere, so the whole screen is drawn again.
  area ? damage.Add(*area, screen) : damage.MakeWhole();
}

/// Adds where the triangles of two batches differ. `view` projects them, or is null for triangles
/// given in pixels.
void AddBatchChanges(std::span<const Vertex> oldVertices, std::span<const Call> oldCalls,
                     const TriangleBatch& batch, const View* view, Vec2 screen, Damage& damage) {
  const std::vector<Triangle> before = TrianglesOf(oldVertices, oldCalls);
  const std::vector<Triangle> after = TrianglesOf(batch.Vertices(), batch.Calls());
  // With equal counts the triangles are paired by index. One that moved is added twice, to clear
  // its old place and to fill the new one.
  if (before.size() == after.size()) {
    for (size_t i = 0; i < after.size() && !damage.IsWhole(); ++i) {
      if (before[i] == after[i]) continue;
      AddTriangle(before[i], view, screen, damage);
      AddTriangle(after[i], view, screen, damage);
    }
    return;
  }
  // Triangles came or went: those between the ones that stayed alike at either end changed.
  const auto [sameBefore, sameAfter] = std::ranges::mismatch(before, after);
  const size_t start = static_cast<size_t>(sameBefore - before.begin());
  size_t end = 0;
  // Both limits leave out the common start, so no triangle is counted at both ends. From A B C D
  // to A B X C D, `start` is 2 and `end` is 2, so nothing is added from the old batch and only X
  // from the new one.
  while (end < before.size() - start && end < after.size() - start &&
         before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
    ++end;
  }
  for (size_t i = start; i < before.size() - end; ++i) AddTriangle(before[i], view, screen, damage);
  for (size_t i = start; i < after.size() - end; ++i) AddTriangle(after[i], view, screen, damage);
}

// Assigning in place lets a vector reuse its memory from frame to frame.
template <class T>
void Keep(std::vector<T>& to, std::span<const T> from) {
  to.assign(from.begin(), from.end());
}

}  // namespace

// Encloses the eight transformed corners of the mesh's bounds. For a turned mesh the box is looser
// than the mesh, but still holds it.
FrameRecord::Box FrameRecord::BoxOf(const MeshItem& item) {
  const MeshBounds& bounds = item.mesh->GetBounds();
  Box box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  for (int i = 0; i < 8; ++i) {
    // Each of the three low bits of `i` picks a side on one axis: 5, or binary 101, gives +x, -y,
    // +z.
    const Vec3 sign(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    const Vec3 corner(item.world * Vec4(bounds.center + sign * bounds.extents, 1));
    box.min = glm::min(box.min, corner);
    box.max = glm::max(box.max, corner);
  }
  return box;
}

Damage FrameRecord::Update(Vec2 screenSize, const DrawQueue* queue, const ScreenBatch& screen,
                           bool isEverythingUploaded) {
  Damage damage;
  // The exchange must stay first: the later conditions may be skipped, but the record has to
  // become valid on every call.
  const bool isWhole = !std::exchange(_isValid, true) || !isEverythingUploaded ||
                       screenSize != _screenSize || _hasScene != (queue != nullptr);
  if (isWhole) damage.MakeWhole();
  // A null queue gets past `isWhole` only if the last frame had no scene either, so there is
  // nothing to compare.
  if (queue && !isWhole) AddSceneChanges(*queue, damage);
  if (!damage.IsWhole()) {
    AddBatchChanges(_screenVertices, _screenCalls, screen.Triangles(), nullptr, screenSize, damage);
  }

  _screenSize = screenSize;
  _hasScene = queue != nullptr;
  // Without a queue the old scene stays as it is. It is not compared with a later one, since
  // `_hasScene` then differs and the whole screen counts as changed.
  if (queue) {
    // The view and the screen size must be stored before the loop below, because `AreaOf` projects
    // with them.
    _scene.view = queue->GetView();
    _scene.sky = queue->sky;
    _scene.shadow = queue->shadow;
    _scene.lighting = Lighting::Current();
    // The recorded mesh pointers are later only compared, not followed, so a mesh may end between
    // two frames.
    Keep(_scene.meshes, queue->Meshes());
    _scene.meshBoxes.clear();
    _meshAreas.clear();
    for (const MeshItem& item : queue->Meshes()) {
      _scene.meshBoxes.push_back(BoxOf(item));
      _meshAreas.push_back(AreaOf(_scene.meshBoxes.back()));
    }
    Keep(_scene.backQuads, queue->BackQuads().Vertices());
    Keep(_scene.backCalls, queue->BackQuads().Calls());
    Keep(_scene.frontQuads, queue->FrontQuads().Vertices());
    Keep(_scene.frontCalls, queue->FrontQuads().Calls());
  }
  Keep(_screenVertices, screen.Triangles().Vertices());
  Keep(_screenCalls, screen.Triangles().Calls());
  return damage;
}

void FrameRecord::AddSceneChanges(const DrawQueue& queue, Damage& damage) const {
  // What lights or sees the whole scene changes every pixel of it.
  if (!(_scene.view == queue.GetView()) || !(_scene.sky == queue.sky) ||
      !(_scene.lighting == Lighting::Current()) || _scene.meshes.size() != queue.Meshes().size()) {
    // Another number of meshes ends here too, since the loop below pairs them by index.
    return damage.MakeWhole();
  }
  const std::span<const MeshItem> meshes = queue.Meshes();
  std::vector<Box> boxes;
  boxes.reserve(meshes.size());
  // Every mesh needs its new box, changed or not, because the shadow may fall on any of them.
  for (const MeshItem& item : meshes) boxes.push_back(BoxOf(item));
  for (size_t i = 0; i < meshes.size(); ++i) {
    if (_scene.meshes[i] == meshes[i]) continue;
    // The old box comes from the record, since the old mesh may be gone by now.
    AddBox(_scene.meshBoxes[i], damage);
    AddBox(boxes[i], damage);
  }
  // Both shadows are tested against the new boxes. That is enough for meshes that moved as well,
  // since their old places were added above.
  if (!(_scene.shadow == queue.shadow)) {
    AddShadow(_scene.shadow, boxes, damage);
    AddShadow(queue.shadow, boxes, damage);
  }
  const View& view = queue.GetView();
  AddBatchChanges(_scene.backQuads, _scene.backCalls, queue.BackQuads(), &view, _screenSize,
                  damage);
  AddBatchChanges(_scene.frontQuads, _scene.frontCalls, queue.FrontQuads(), &view, _screenSize,
                  damage);
}

// The shadow darkens only the surfaces beneath its source, and only near the line down from it.
void FrameRecord::AddShadow(const BlobShadow& shadow, const std::vector<Box>& boxes,
                            Damage& damage) const {
  if (shadow.darkness <= 0) return;
  const Vec3 spread(kShadowSpread * shadow.radius, 0, kShadowSpread * shadow.radius);
  // Spans two radii to each side, and from the source down by its reach. With the source at height
  // 5, radius 1 and reach 3, it is 4 wide and goes from height 2 to 5.
  const Box reach{shadow.source - spread - Vec3(0, shadow.reach, 0), shadow.source + spread};
  for (const Box& box : boxes) {
    const Vec3 min = glm::max(box.min, reach.min);
    const Vec3 max = glm::min(box.max, reach.max);
    // An axis on which the overlap is inverted means that the box lies outside. Boxes that merely
    // touch still count.
    if (!(min.x <= max.x && min.y <= max.y && min.z <= max.z)) continue;
    // A triangle that reaches into the shadow may be darkened all the way up and down the box.
    AddBox({{min.x, box.min.y, min.z}, {max.x, box.max.y, max.z}}, damage);
  }
}

// The result is not clipped, so it may extend past the edges of the screen.
Rect FrameRecord::AreaOf(const Box& box) const {
  std::array<Vec3, 8> corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    corners[i] = {i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                  i & 4 ? box.max.z : box.min.z};
  }
  return Project(corners, &_scene.view).value_or(Rect::FromCorners({0, 0}, _screenSize));
}

// The eight corners suffice: a box wholly in front of the eye projects inside the rectangle around
// them.
void FrameRecord::AddBox(const Box& box, Damage& damage) const {
  std::array<Vec3, 8> corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    corners[i] = {i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                  i & 4 ? box.max.z : box.min.z};
  }
  const std::optional<Rect> area = Project(corners, &_scene.view);
  area ? damage.Add(*area, _screenSize) : damage.MakeWhole();
}

}  // namespace hx
