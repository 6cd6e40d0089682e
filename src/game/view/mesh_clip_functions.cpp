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
        const std::vector<int> parts = Split(t, info);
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
  /// side of the plane; `t` itself when that corner cannot be told.
  std::vector<int> Split(const Triangle& t, const ContactInfo& info) {
    const std::vector<std::pair<Vec3, int>> indices{
        {InWorld(t[0]), t[0]}, {InWorld(t[1]), t[1]}, {InWorld(t[2]), t[2]}};
    const auto getIndex = [&](Vec3 point) { return MeshClipFunctions::getIndex(indices, point); };
    const auto& [E1, crossing1] = info._collideInfos[0];
    const auto& [E2, crossing2] = info._collideInfos[1];
    const int P1 = AddVertex(getIndex(E1._v0), getIndex(E1._v1), crossing1, info.Ks[0]);
    const int P2 = AddVertex(getIndex(E2._v0), getIndex(E2._v1), crossing2, info.Ks[1]);

    const Vec3 c = E1.commonVec3(E2);
    const int ic = getIndex(c);
    const int io = getIndex(E1.getAnOtherPoint(c));
    // The first crossing edge joins the lone corner and `io`; the other one gets the other point.
    const auto pointOn = [&](int a, int b) {
      return (a == ic && b == io) || (a == io && b == ic) ? P1 : P2;
    };
    const int P01 = pointOn(t[0], t[1]);
    const int P12 = pointOn(t[1], t[2]);
    const int P20 = pointOn(t[2], t[0]);
    if (ic == t[0]) return {t[0], P01, P20, P01, t[1], t[2], t[2], P20, P01};
    if (ic == t[1]) return {t[0], P01, P12, P12, P01, t[1], t[0], P12, t[2]};
    if (ic == t[2]) return {t[0], t[1], P12, P20, P12, t[2], P20, t[0], P12};
    return {t.begin(), t.end()};
  }

  int AddVertex(int from, int to, Vec3 crossing, float K) {
    // Normals and colours are interpolated only where the mesh has them: a mesh without normals
    // would otherwise be read past its end, and colours must stay one per vertex.
    const auto interpolate = [&](auto& values) {
      if (!values.empty()) values.push_back(LerpUnclamped(values[from], values[to], K));
    };
    interpolate(mesh.normals);
    interpolate(mesh.uvs);
    interpolate(mesh.colors);
    mesh.vertices.push_back(_owner.WorldToLocal(crossing));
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

int MeshClipFunctions::getIndex(const std::vector<std::pair<Vec3, int>>& indices, Vec3 point) {
  for (const auto& [position, index] : indices) {
    if (IsSamePoint(position, point)) return index;
  }
  return -1;
}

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
