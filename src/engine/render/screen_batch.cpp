/*
 * Collects flat shapes for the screen as triangles. Rectangles become quads and quads become
 * polygons, so one method does the clipping, the white fallback and the packing of colours. The
 * clip is applied as a shape is added, by cutting its outline, so a later change of clip leaves
 * earlier shapes as they are.
 */
#include "engine/render/screen_batch.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/atlas.h"
#include "engine/scene/engine.h"

namespace hx {
namespace {

constexpr size_t kMostCorners = 8;

struct Polygon {
  // Each of the four cuts can add one corner; the rest is slack for rounding.
  std::array<ScreenVertex, 2 * kMostCorners> corners;
  size_t count = 0;

  // A full polygon drops further corners instead of writing past the array. Eight corners and four
  // cuts need at most twelve of the sixteen places.
  void Add(const ScreenVertex& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }

  /// Keeps what lies on the `side` (1 or -1) of `limit` along an axis.
  void Cut(int axis, float limit, float side) {
    // Negative outside; a corner exactly on the limit counts as inside.
    const auto depth = [&](const ScreenVertex& v) { return (v.position[axis] - limit) * side; };
    if (std::all_of(corners.begin(), corners.begin() + count,
                    [&](const ScreenVertex& v) { return depth(v) >= 0; })) {
      return;
    }
    // Walks the edges of a copy while refilling this polygon: inside corners are kept, and an edge
    // that crosses the limit adds its crossing point. With all corners outside, the count ends at
    // 0.
    const Polygon whole = *this;
    count = 0;
    for (size_t i = 0; i < whole.count; ++i) {
      const ScreenVertex& a = whole.corners[i];
      const ScreenVertex& b = whole.corners[(i + 1) % whole.count];
      if (depth(a) >= 0) Add(a);
      if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
      // The depths differ in sign here, so the divisor is not 0. From x = -10 to x = 30 with the
      // limit at 0, t is -10 / -40 = 0.25, and texture coordinates and colour are taken at that
      // same quarter.
      const float t = depth(a) / (depth(a) - depth(b));
      Add({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
  }
};

}  // namespace

Event<ScreenBatch&>& ScreenBatch::Painting() { return Engine::Use<Event<ScreenBatch&>>(); }

void ScreenBatch::AddRect(const Rect& rect, const TextureRegion& region, Color color) {
  const Vec2 min = rect.Min();
  const Vec2 max = rect.Max();
  AddQuad({min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}, region, color);
}

void ScreenBatch::AddQuad(const std::array<Vec2, 4>& corners, const TextureRegion& region,
                          Color color) {
  if (color.a <= 0) return;
  const ScreenVertex quad[] = {{corners[0], region.uvMin, color},
                               {corners[1], region.At({0, 1}), color},
                               {corners[2], region.uvMax, color},
                               {corners[3], region.At({1, 0}), color}};
  AddPolygon(region.texture, quad);
}

void ScreenBatch::AddPolygon(const Texture* texture, std::span<const ScreenVertex> corners) {
  if (corners.size() > kMostCorners) throw std::length_error("too many corners in a polygon");
  Polygon polygon;
  for (const ScreenVertex& corner : corners) polygon.Add(corner);
  for (int axis = 0; _clip && axis < 2; ++axis) {
    polygon.Cut(axis, _clip->Min()[axis], 1);
    polygon.Cut(axis, _clip->Max()[axis], -1);
  }

  const TextureRegion white = texture ? TextureRegion{} : Atlas::Current().White();
  std::array<TriangleBatch::Vertex, 2 * kMostCorners> vertices;
  for (size_t i = 0; i < polygon.count; ++i) {
    const ScreenVertex& corner = polygon.corners[i];
    // Without a texture, all corners share one point of the atlas's white region, and the
    // coordinates passed in are ignored.
    vertices[i] = {Vec3(corner.position, 0), texture ? corner.uv : white.uvMin,
                   TriangleBatch::Pack(corner.color)};
  }
  _triangles.AddPolygon(texture ? *texture : *white.texture, {vertices.data(), polygon.count});
}

void ScreenBatch::Clear() {
  _triangles.Clear();
  // A clip left over would also cut whatever is added next.
  _clip.reset();
}

}  // namespace hx
