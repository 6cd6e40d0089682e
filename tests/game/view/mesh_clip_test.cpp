#include <algorithm>
#include <random>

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

 protected:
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

TEST_F(MeshClip, SplitsNoTriangleThatStartsPastTheTenThousandthIndex) {
  auto mesh = std::make_shared<Mesh>();
  mesh->normals = mesh->vertices = {{0, 10, 0}, {0, -10, 0}, {8, -30, 0}};
  for (int t = 0; t < 2000; ++t) mesh->triangles.insert(mesh->triangles.end(), {0, 1, 2});
  Object& object = Object::Create("Pole").SetPosition({0, -100, 0});
  const MeshRenderer& renderer = object.Add<MeshRenderer>(mesh, nullptr);
  object.Add<MeshClipFunctions>().SetPlane(-100, FromEuler({}));
  _engine.Frames();
  // Each split takes nine places, so the triangle at 9 999 is the last one split; the others go
  // whole, since their farthest corner lies below.
  EXPECT_EQ(renderer.mesh->triangles.size(), 1112u * 3);
  EXPECT_EQ(renderer.mesh->vertices.size(), 3u + 1112 * 2);
}

TEST_F(MeshClip, LeavesWholeWhatItCannotSplitOrWouldRemoveEntirely) {
  EXPECT_EQ(Cut({{0, 0, 0}, {8, -5, 0}, {8, 10, 0}}, -100).vertices.size(), 3u);
  EXPECT_EQ(Cut({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}}, 50).triangles.size(), 3u);
}

TEST(CutParts, AnswerByTheirEndsWithinTheCutsTolerance) {
  Vec3 point;
  float K = 0;
  ASSERT_TRUE((Line{{1, -90, 3}, {1, -110, 3}}.getColide(-100, point, K)));
  EXPECT_EQ(K, 0.5f);
  EXPECT_EQ(point, Vec3(1, -100, 3));
  EXPECT_FALSE((Line{{1, -100, 3}, {1, -110, 3}}.getColide(-100, point, K)));
  EXPECT_EQ(K, 0);

  const Line edge{{0, 0, 0}, {1, 0, 0}};
  EXPECT_EQ(edge.getAnOtherPoint({0, 0, 5e-6f}), Vec3(1, 0, 0));
  EXPECT_EQ(edge.getAnOtherPoint({0, 0, 2e-5f}), Vec3(0, 0, 0));
  EXPECT_EQ(edge.commonVec3({{1, 0, 0}, {0, 0, 0}}), Vec3(1, 0, 0))
      << "the other's first end first";
  EXPECT_EQ(edge.commonVec3({{1, 0, 0}, {5, 0, 0}}), Vec3(1, 0, 0));
  EXPECT_EQ(edge.commonVec3({{7, 0, 0}, {0, 0, 0}}), Vec3(0, 0, 0));

  const std::vector<std::pair<Vec3, int>> indices{{{0, 0, 0}, 4}, {{0, 0, 1e-6f}, 5}};
  EXPECT_EQ(MeshClipFunctions::getIndex(indices, {0, 0, 0}), 4);
  EXPECT_EQ(MeshClipFunctions::getIndex(indices, {0, 1, 0}), -1);

  std::vector<SortAngle> corners{{0, 10}, {1, 90}, {2, 45}};
  std::sort(corners.begin(), corners.end());
  EXPECT_EQ(corners.front().Index, 1);
  EXPECT_EQ(corners.back().Index, 0);
}

/// Normals, texture coordinates and colours that follow from the position by one affine map each,
/// so that a new vertex, wherever it lies on an edge, must carry the values of its own position.
Vec3 NormalAt(Vec3 p) { return Vec3(p.y, p.z, p.x) * 0.5f + Vec3(1, 2, 3); }
Vec2 UvAt(Vec3 p) { return {p.x + 2 * p.y, p.z - p.y}; }
Color ColorAt(Vec3 p) { return {p.x, p.y, p.z, 1}; }

/// A seeded soup of triangles over a shared pool of vertices, on a moved object. With `isLevel`,
/// object and plane are not turned and corners lie on a grid of quarter steps, so that they often
/// lie exactly on the plane; else both are turned and no corner comes near it.
struct RandomCut {
  RandomCut(unsigned seed, int triangleCount, bool isLevel) : random(seed) {
    const auto coordinate = [&] {
      return isLevel ? static_cast<float>(random() % 81) / 4 - 10
                     : static_cast<float>(random()) / static_cast<float>(random.max()) * 20 - 10;
    };
    auto built = std::make_shared<Mesh>();
    mesh = built;
    for (int i = 0; i < 40; ++i) {
      const Vec3 p(coordinate(), coordinate(), coordinate());
      built->vertices.push_back(p);
      built->normals.push_back(NormalAt(p));
      built->uvs.push_back(UvAt(p));
      built->colors.push_back(ColorAt(p));
    }
    for (int t = 0; t < triangleCount; ++t) {
      const int a = static_cast<int>(random() % 40);
      const int b = static_cast<int>((a + 1 + random() % 39) % 40);
      int c = static_cast<int>(random() % 40);
      while (c == a || c == b) c = (c + 1) % 40;
      built->triangles.insert(built->triangles.end(), {a, b, c});
    }
    const auto turn = [&] {
      const auto angle = [&] { return static_cast<float>(random() % 360); };
      return isLevel ? FromEuler({}) : FromEuler({angle(), angle(), angle()});
    };
    position = Vec3(static_cast<float>(random() % 9), static_cast<float>(random() % 9) - 100, 0);
    rotation = turn();
    planeRotation = turn();
    height = coordinate() + position.y;
  }

  std::mt19937 random;
  MeshPtr mesh;
  Vec3 position;
  Quat rotation;
  Quat planeRotation;
  float height;
};

/// Sums the vector areas of the triangles, in the world: their sizes and their facing together.
Vec3 VectorArea(const std::vector<std::array<Vec3, 3>>& triangles) {
  Vec3 sum(0);
  for (const auto& [a, b, c] : triangles) sum += glm::cross(b - a, c - a) / 2.f;
  return sum;
}

/// What of a triangle lies above the plane `up · p = height`, worked out by clipping it.
std::vector<std::array<Vec3, 3>> PartAbove(const std::array<Vec3, 3>& corners, Vec3 up,
                                           float height) {
  std::vector<Vec3> polygon;
  for (int k = 0; k < 3; ++k) {
    const Vec3 a = corners[k], b = corners[(k + 1) % 3];
    const float da = glm::dot(up, a) - height, db = glm::dot(up, b) - height;
    if (da > 0) polygon.push_back(a);
    if ((da > 0) != (db > 0) && da != db) polygon.push_back(a + (b - a) * (da / (da - db)));
  }
  std::vector<std::array<Vec3, 3>> fan;
  for (size_t k = 2; k < polygon.size(); ++k)
    fan.push_back({polygon[0], polygon[k - 1], polygon[k]});
  return fan;
}

TEST_F(MeshClip, EveryCutKeepsExactlyWhatLiesAboveWithTheValuesOfItsNewCorners) {
  size_t vertexTotal = 0, indexTotal = 0;
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    SCOPED_TRACE(seed);
    const RandomCut cut(seed, 1 + static_cast<int>(seed % 12), seed % 2 == 1);
    Object& object = Object::Create("Pole").SetPosition(cut.position).SetRotation(cut.rotation);
    const MeshRenderer& renderer = object.Add<MeshRenderer>(cut.mesh, nullptr);
    object.Add<MeshClipFunctions>().SetPlane(cut.height, cut.planeRotation);
    _engine.Frames();
    const Mesh& before = *cut.mesh;
    const Mesh& after = *renderer.mesh;
    const Vec3 up = cut.planeRotation * Vec3(0, 1, 0);
    const auto inWorld = [&](const Mesh& mesh, size_t i, int k) {
      return object.LocalToWorld(mesh.vertices[mesh.triangles[i + k]]);
    };

    // A triangle is split only where the plane parts one corner from two; any other stays whole
    // or goes by its farthest corner.
    std::vector<std::array<Vec3, 3>> expected;
    for (size_t i = 0; i < before.triangles.size(); i += 3) {
      const std::array<Vec3, 3> corners{inWorld(before, i, 0), inWorld(before, i, 1),
                                        inWorld(before, i, 2)};
      float heights[3], farthest = 0;
      int above = 0, below = 0;
      for (int k = 0; k < 3; ++k) {
        heights[k] = glm::dot(up, corners[k]) - cut.height;
        if (std::abs(heights[k]) > std::abs(farthest)) farthest = heights[k];
        above += heights[k] >= 1e-4f;
        below += heights[k] <= -1e-4f;
      }
      if (above + below == 3 && above > 0 && below > 0) {
        for (const auto& part : PartAbove(corners, up, cut.height)) expected.push_back(part);
      } else if (farthest > 0) {
        expected.push_back(corners);
      }
    }
    std::vector<std::array<Vec3, 3>> kept;
    for (size_t i = 0; i < after.triangles.size(); i += 3) {
      kept.push_back({inWorld(after, i, 0), inWorld(after, i, 1), inWorld(after, i, 2)});
    }
    if (expected.empty()) {
      EXPECT_EQ(after.triangles, before.triangles) << "nothing above leaves the mesh as it was";
    } else {
      const Vec3 difference = VectorArea(kept) - VectorArea(expected);
      EXPECT_LT(glm::length(difference), 1e-3f * (1 + glm::length(VectorArea(expected))));
    }

    ASSERT_GE(after.vertices.size(), before.vertices.size());
    for (size_t v = before.vertices.size(); v < after.vertices.size(); ++v) {
      const Vec3 p = after.vertices[v];
      EXPECT_NEAR(glm::dot(up, object.LocalToWorld(p)), cut.height, 1e-3f);
      EXPECT_LT(glm::distance(after.normals[v], NormalAt(p)), 1e-3f);
      EXPECT_LT(glm::distance(after.uvs[v], UvAt(p)), 1e-3f);
      EXPECT_LT(glm::distance(Vec4(after.colors[v].r, after.colors[v].g, after.colors[v].b, 1),
                              Vec4(ColorAt(p).r, ColorAt(p).g, ColorAt(p).b, 1)),
                1e-3f);
    }
    vertexTotal += after.vertices.size();
    indexTotal += after.triangles.size();
    DestroyNow(object);
    if (HasFailure()) break;
  }
  // What these seeds have always given: the same splits, to the vertex.
  EXPECT_EQ(vertexTotal, 86688u);
  EXPECT_EQ(indexTotal, 40143u);
}

}  // namespace
