/*
 * Works out a mesh's bounding box once and keeps it.
 */
#include "engine/render/mesh.h"

namespace hx {

const MeshBounds& Mesh::GetBounds() const {
  if (!_bounds) {
    // Starting from a vertex keeps the origin out of the box; an empty mesh gives a point at the
    // origin.
    Vec3 min = vertices.empty() ? Vec3(0) : vertices.front();
    Vec3 max = min;
    for (const Vec3& vertex : vertices) {
      min = glm::min(min, vertex);
      max = glm::max(max, vertex);
    }
    // Corners (0, 0, 0) and (4, 2, 2) give centre and extents (2, 1, 1).
    _bounds.emplace(MeshBounds{(min + max) / 2.0f, (max - min) / 2.0f});
  }
  return *_bounds;
}

}  // namespace hx
