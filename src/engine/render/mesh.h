#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/render/gpu_ticket.h"

namespace hx {

/// An upright box.
struct MeshBounds {
  Vec3 center;
  /// Half its size.
  Vec3 extents;
};

/// Triangles, whose fronts are wound clockwise. It is shared as a `MeshPtr` and then never changes:
/// to edit one, copy it and share the copy.
class Mesh {
 public:
  std::vector<Vec3> vertices;
  /// One per vertex.
  std::vector<Vec3> normals;
  /// One per vertex, or none. (0, 0) is a texture's top left corner.
  std::vector<Vec2> uvs;
  /// One per vertex, or none. They tint the material's colour and its texture.
  std::vector<Color> colors;
  /// Three vertex indices each.
  std::vector<int> triangles;

  /// Worked out from all vertices at the first call.
  const MeshBounds& GetBounds() const;

 private:
  friend class GpuCache;

  /// Forgets its value when copied, since the copy is about to be edited.
  struct CachedBounds : std::optional<MeshBounds> {
    CachedBounds() = default;
    CachedBounds(const CachedBounds&) : optional() {}
    CachedBounds& operator=(const CachedBounds&) {
      reset();
      return *this;
    }
  };

  mutable CachedBounds _bounds;
  mutable GpuTicket _ticket;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace hx
