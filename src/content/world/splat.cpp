/*
 * Shapes each splat into a flat mesh that stays within the ring piece above it in the scene. On
 * start a splat takes its height from a counter that it shares with the piece's other splats, and
 * removes one when there are too many. The first draw builds the mesh, and later draws reuse it
 * with the piece's matrix.
 */
#include "content/world/splat.h"

#include <cmath>

#include "content/world/measures.h"
#include "content/world/shapes.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/object.h"

namespace content {

using namespace hx;
using namespace shapes;

namespace {

/// The nearest point of a piece's flat top, in the piece's space.
Vec2 OntoPiece(Vec2 point, float halfDegrees) {
  constexpr float kMargin = 0.25f;
  const float radius = Clamp(glm::length(point), kPoleRadius, kRingRadius - kMargin);
  // The margin is a length, so its angle shrinks as the radius grows: at radius 5 it is 0.25 / 5
  // radians, about 2.9 degrees. A full disc has no cut edges and keeps 180.
  const float limit = halfDegrees < 180 ? halfDegrees - kMargin / radius * kRadiansToDegrees : 180;
  const Vec3 way = Heading(Clamp(std::atan2(point.x, -point.y) * kRadiansToDegrees, -limit, limit));
  return Vec2(way.x, -way.z) * radius;
}

}  // namespace

void Splat::OnStart() {
  const Ref<SplatSurface> piece = Owner().GetInParents<SplatSurface>();
  if (!piece) return;
  // Blots of different paints would flicker if they lay at the same height.
  _lift = 0.005f * static_cast<float>(piece->splatsSoFar++ % (2 * kMostPerPiece));
  const std::vector<Ref<Splat>> splats = piece->Owner().GetAllInChildren<Splat>();
  if (splats.size() > kMostPerPiece) Destroy(splats.front()->Owner());
}

void Splat::Draw(DrawQueue& queue) {
  const Ref<SplatSurface> piece = Owner().GetInParents<SplatSurface>();
  if (!piece) return;
  if (!_mesh) _mesh = std::make_shared<Mesh>(Shape(piece->halfDegrees));
  queue.AddMesh(*_mesh, *_paint, piece->Owner().WorldMatrix());
}

// The object's own turn, which the game draws by lot, also decides the blot's outline.
Mesh Splat::Shape(float halfDegrees) const {
  const Vec3 middle = Owner().LocalPosition();
  const float turn = Owner().LocalEuler().z;
  Mesh mesh;
  const auto addBlob = [&](Vec2 center, float radius, float wobble, int corners) {
    const auto addCorner = [&](Vec2 point) {
      return AddVertex(mesh, Vec3(OntoPiece(point, halfDegrees), middle.z + _lift), kForward);
    };
    const int hub = addCorner(center);
    // The last corner repeats the first, which closes the fan without wrapping an index.
    for (int i = 0; i <= corners; ++i) {
      const float angle = 2 * kPi * i / corners;
      // The sum stays within 1.7 either way, so the main blot's radius runs from 1.21 to 1.89 at
      // most.
      const float lobes = std::sin(7 * angle + turn) + 0.7f * std::sin(4 * angle + 3 * turn);
      const int corner =
          addCorner(center + Vec2(std::cos(angle), std::sin(angle)) * (radius + wobble * lobes));
      if (i > 0) AddTriangle(mesh, hub, corner - 1, corner);
    }
  };

  addBlob(middle, 1.55f, 0.2f, 56);
  for (int drop = 0; drop < 6; ++drop) {
    const float chance = std::sin(turn * (drop + 2));
    // Chance lies between -1 and 1, so drops that land further out are also smaller.
    const Vec3 way = Heading(turn + 60.0f * drop + 18 * chance) * (2.3f + 0.3f * chance);
    addBlob(Vec2(middle) + Vec2(way.x, way.z), 0.22f - 0.09f * chance, 0, 10);
  }
  return mesh;
}

}  // namespace content
