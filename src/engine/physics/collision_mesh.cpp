/*
 * Finds the point of a triangle mesh nearest to a given point, with Bullet's tree to narrow the
 * search. The constructor checks and copies the triangles, and the tree is built by the first
 * query that gets past the bounds test. Candidates are picked in the mesh's space but measured in
 * world units.
 */
#include "engine/physics/collision_mesh.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <glm/matrix.hpp>

#include "base/static_reset.h"

namespace hx {
namespace {

std::map<std::string, std::shared_ptr<const CollisionMesh>, std::less<>> gShared;
const StaticReset kReset{[] { gShared.clear(); }};

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// Keeps the nearest point of the triangles that it is shown.
class NearestPointSearch final : public btTriangleCallback {
 public:
  NearestPointSearch(const Mat4& toWorld, Vec3 point, float reach)
      : _basis(toWorld),
        _shift(Vec3(toWorld[3]) - point),
        _point(point),
        _bestSquared(reach * reach) {}

  void processTriangle(btVector3* corners, int, int) override {
    // Relative to the point: distances stay true under any scale, and exact far down the tower.
    const auto place = [&](int i) { return ToBullet(_basis * FromBullet(corners[i]) + _shift); };
    const btVector3 a = place(0), b = place(1), c = place(2);
    btSubSimplexClosestResult closest;
    _solver.closestPtPointTriangle({0, 0, 0}, a, b, c, closest);
    const float squared = closest.m_closestPointOnSimplex.length2();
    if (squared <= _bestSquared) {  // never true for the NaN of a triangle without area
      _bestSquared = squared;
      nearest = _point + FromBullet(closest.m_closestPointOnSimplex);
    }
  }

  std::optional<Vec3> nearest;

 private:
  btVoronoiSimplexSolver _solver;
  glm::mat3 _basis;
  Vec3 _shift;
  Vec3 _point;
  float _bestSquared;
};

}  // namespace

struct CollisionMesh::Shape {
  const btBvhTriangleMeshShape& Tree() {
    if (!tree) {
      // Bullet keeps pointers into both vectors instead of copying them, so they must not change
      // once the tree exists. The tree in turn uses `triangles`, which is declared before it and
      // so destroyed after it.
      triangles.emplace(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                        static_cast<int>(vertices.size()), &vertices[0].x, sizeof(Vec3));
      tree.emplace(&*triangles, /*useQuantizedAabbCompression=*/true);
    }
    return *tree;
  }

  std::vector<Vec3> vertices;
  std::vector<int> indices;
  std::optional<btTriangleIndexVertexArray> triangles;
  std::optional<btBvhTriangleMeshShape> tree;
};

CollisionMesh::CollisionMesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices)
    : _shape(std::make_unique<Shape>()) {
  // The empty case is tested first because `max` needs at least one element. An index below the
  // vertex count also proves that `vertices[0]` exists.
  if (indices.empty() || indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
    throw std::invalid_argument("a collision mesh needs whole triangles within its vertices");
  }
  _shape->vertices.assign(vertices.begin(), vertices.end());
  _shape->indices.assign(indices.begin(), indices.end());
  // Starting from a vertex and not from zero keeps the origin out of the box unless the mesh
  // reaches it.
  _bounds = {vertices[0], vertices[0]};
  for (const Vec3& vertex : vertices) _bounds = _bounds.Including({vertex, vertex});
}

CollisionMesh::~CollisionMesh() = default;

std::shared_ptr<const CollisionMesh> CollisionMesh::Shared(std::string_view name,
                                                           std::span<const Vec3> vertices,
                                                           std::span<const uint32_t> indices) {
  // A known name returns the mesh that is already there, and the vertices and indices passed with
  // it are ignored.
  if (const auto found = gShared.find(name); found != gShared.end()) return found->second;
  // The right side is evaluated first, so a mesh that throws leaves no empty entry under its name.
  return gShared[std::string(name)] = std::make_shared<CollisionMesh>(vertices, indices);
}

std::optional<Vec3> CollisionMesh::NearestPoint(const Mat4& toWorld, Vec3 point,
                                                float reach) const {
  // A scale of 0 along an axis leaves a matrix without an inverse, so such a mesh has no nearest
  // point.
  if (glm::determinant(toWorld) == 0) return std::nullopt;
  // Brings the search box into the mesh's space: with a reach of 1 and a scale of 2, it extends
  // 0.5 to each side.
  const AxisBox searched = AxisBox::Around(point, Vec3(reach)).Transformed(glm::inverse(toWorld));
  if (!searched.Overlaps(_bounds)) return std::nullopt;
  NearestPointSearch search(toWorld, point, reach);
  _shape->Tree().processAllTriangles(&search, ToBullet(searched.min), ToBullet(searched.max));
  return search.nearest;
}

}  // namespace hx
