#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/physics/collider.h"

namespace hx {

/// Triangles that any number of `MeshCollider`s share. Their search tree is built when a body
/// first comes near.
class CollisionMesh {
 public:
  /// Three indices make a triangle. Throws `std::invalid_argument` when they do not fit.
  CollisionMesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices);
  ~CollisionMesh();

  /// The run's one mesh of this name; only the first call looks at the data.
  static std::shared_ptr<const CollisionMesh> Shared(std::string_view name,
                                                     std::span<const Vec3> vertices,
                                                     std::span<const uint32_t> indices);

  AxisBox GetBounds() const { return _bounds; }
  /// As `Collider::NearestPoint`, for the mesh placed by `toWorld`.
  std::optional<Vec3> NearestPoint(const Mat4& toWorld, Vec3 point, float reach) const;

 private:
  struct Shape;

  AxisBox _bounds;
  std::unique_ptr<Shape> _shape;
};

}  // namespace hx
