#include "game/view/mesh_clip_functions.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

using namespace hx;

namespace {

/// Caps the work: triangles that start beyond this index are not split.
constexpr size_t kLastSplitIndex = 10000;

using Triangle = std::array<int, 3>;

/// A copy of a mesh that is being cut.
class Cutter {
 public:
  Cutter(const Mesh& original, const Object& owner, const M_Plane& plane)
      : mesh(original), _owner(owner), _plane(plane) {}

  void SplitCrossingTriangles() {
    std::vector<int> split;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
      const Triangle t = TriangleAt(i);
      ContactInfo info;
      if (split.size() <= kLastSplitIndex) {
        info = _plane.getContactInfo(InWorld(t[0]), InWorld(t[1]), InWorld(t[2]));
      }
      if (info.hasCollide()) {
        const std::array<int, 9> parts = Split(t, info);
        split.insert(split.end(), parts.begin(), parts.end());
      } else {
        split.insert(split.end(), t.begin(), t.end());
      }
    }
    mesh.triangles = std::move(split);
  }

  void KeepTrianglesAbove() {
    std::vector<int> kept;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
      const Triangle t = TriangleAt(i);
      if (IsAbove(t)) kept.insert(kept.end(), t.begin(), t.end());
    }
    mesh.triangles = std::move(kept);
  }

  Mesh mesh;

 private:
  Triangle TriangleAt(size_t i) const {
    return {mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]};
  }
  Vec3 InWorld(int vertex) const { return _owner.LocalToWorld(mesh.vertices[vertex]); }

  /// Three triangles with the winding of `t`, one of them holding the corner that is alone on its
  /// side of the plane.
  std::array<int, 9> Split(const Triangle& t, const ContactInfo& info) {
    // The new vertex of each edge, by the corner opposite to it.
    Triangle opposite{-1, -1, -1};
    for (const ContactInfo::Contact& contact : info._collideInfos) {
      opposite[3 - contact.from - contact.to] =
          AddVertex(t[contact.from], t[contact.to], contact.crossing);
    }
    const auto [p12, p20, p01] = opposite;
    if (p12 < 0) return {t[0], p01, p20, p01, t[1], t[2], t[2], p20, p01};
    if (p20 < 0) return {t[0], p01, p12, p12, p01, t[1], t[0], p12, t[2]};
    return {t[0], t[1], p12, p20, p12, t[2], p20, t[0], p12};
  }

  int AddVertex(int from, int to, const Line::Crossing& crossing) {
    const auto interpolate = [&](auto& values) {
      if (!values.empty()) values.push_back(LerpUnclamped(values[from], values[to], crossing.K));
    };
    interpolate(mesh.normals);
    interpolate(mesh.uvs);
    interpolate(mesh.colors);
    mesh.vertices.push_back(_owner.WorldToLocal(crossing.point));
    return static_cast<int>(mesh.vertices.size()) - 1;
  }

  /// The farthest corner decides, since the new ones lie on the plane only up to rounding.
  bool IsAbove(const Triangle& t) const {
    float farthest = 0;
    for (const int vertex : t) {
      const float height = _plane.HeightOf(InWorld(vertex));
      if (std::abs(height) > std::abs(farthest)) farthest = height;
    }
    return farthest > std::numeric_limits<float>::denorm_min();
  }

  const Object& _owner;
  const M_Plane& _plane;
};

}  // namespace

void MeshClipFunctions::OnFrame() {
  if (_CutPlane) Cut(*std::exchange(_CutPlane, std::nullopt));
}

void MeshClipFunctions::Cut(const M_Plane& plane) {
  const Ref<MeshRenderer> renderer = Owner().Get<MeshRenderer>();
  if (!renderer || !renderer->mesh) return;
  plane.draw();

  Cutter cutter(*renderer->mesh, Owner(), plane);
  cutter.SplitCrossingTriangles();
  cutter.KeepTrianglesAbove();
  if (cutter.mesh.triangles.empty()) return;
  renderer->mesh = std::make_shared<Mesh>(std::move(cutter.mesh));
}
