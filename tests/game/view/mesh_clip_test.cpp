#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/view/mesh_clip_functions.h"
#include "support/test_engine.h"

using namespace hx;

namespace {

class MeshClip : public testing::Test {
 protected:
  /// Cuts one triangle, whose normals equal its corners, on an object at the height -100.
  const Mesh& Cut(std::vector<Vec3> corners, float height, Quat rotation = FromEuler({})) {
    auto mesh = std::make_shared<Mesh>();
    mesh->normals = mesh->vertices = std::move(corners);
    mesh->triangles = {0, 1, 2};
    Object& object = Object::Create("Pole").SetPosition({0, -100, 0});
    const MeshRenderer& renderer = object.Add<MeshRenderer>(mesh, nullptr);
    object.Add<MeshClipFunctions>().SetPlane(height, rotation);
    _engine.Frames();
    EXPECT_EQ(mesh->vertices.size(), 3u) << "the shared mesh must not change";
    return *renderer.mesh;
  }

  /// Positive for a triangle in the xy plane that is wound as the tests' are.
  static float Area(const Mesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
      const auto corner = [&](size_t k) { return mesh.vertices[mesh.triangles[i + k]]; };
      area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z / 2;
    }
    return area;
  }

 private:
  test::TestEngine _engine;
};

TEST_F(MeshClip, KeepsThePartAboveWhicheverCornerStandsAlone) {
  std::vector<Vec3> peak{{0, 10, 0}, {0, -10, 0}, {8, -30, 0}};
  std::vector<Vec3> valley{{0, -10, 0}, {8, 10, 0}, {0, 10, 0}};
  for (int turn = 0; turn < 3; ++turn) {
    const Mesh& tip = Cut(peak, -100);
    EXPECT_EQ(tip.triangles.size(), 3u);
    EXPECT_NEAR(Area(tip), 10, 1e-3);
    for (size_t i = 3; i < tip.vertices.size(); ++i) {
      EXPECT_LT(glm::distance(tip.normals[i], tip.vertices[i]), 1e-3);
    }
    EXPECT_NEAR(Area(Cut(valley, -100)), 60, 1e-3);
    std::ranges::rotate(peak, peak.begin() + 1);
    std::ranges::rotate(valley, valley.begin() + 1);
  }
}

TEST_F(MeshClip, ATurnedPlaneCutsAlongItsOwnUp) {
  // Up becomes -x, so what lies left of x = 4 stays.
  EXPECT_NEAR(Area(Cut({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}}, -4, FromEuler({0, 0, 90}))), 24, 1e-2);
}

TEST_F(MeshClip, LeavesWholeWhatItCannotSplitOrWouldRemoveEntirely) {
  EXPECT_EQ(Cut({{0, 0, 0}, {8, -5, 0}, {8, 10, 0}}, -100).vertices.size(), 3u);
  EXPECT_EQ(Cut({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}}, 50).triangles.size(), 3u);
}

}  // namespace
