/*
 * Builds meshes out of vertices and triangles. Lathe turns an outline into a grid of vertices and
 * JoinGrid covers it; spheres, cones, cylinders and tori are lathes of particular outlines.
 * AddTriangle reads the normals to choose a triangle's winding, so vertices must go in first with
 * normals that point outwards, and Faceted later relies on that winding. Append places finished
 * parts in a model, and SharedSlot keeps meshes by name.
 */
#include "content/world/shapes.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/scene/engine.h"

namespace content::shapes {

using namespace hx;

namespace {

/// Points from the top of a circle clockwise over some degrees.
std::vector<Vec2> Arc(Vec2 center, float radius, float degrees, int steps) {
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) {
    const Vec3 way = Heading(degrees * i / steps);
    points.push_back(center + Vec2(way.x, way.z) * radius);
  }
  return points;
}

Vec2 OutlineNormal(const std::vector<Vec2>& outline, size_t i) {
  // The direction runs from the point before to the point after. Of a doubled point, the first
  // copy therefore sees only the edge before it and the second only the edge after, which is what
  // keeps that edge sharp.
  const Vec2 along = outline[std::min(i + 1, outline.size() - 1)] - outline[i > 0 ? i - 1 : 0];
  return glm::normalize(Vec2(-along.y, along.x));
}

}  // namespace

Vec3 Heading(float degrees) {
  return {std::sin(degrees * kDegreesToRadians), 0, std::cos(degrees * kDegreesToRadians)};
}

int AddVertex(Mesh& mesh, Vec3 position, Vec3 normal, Vec2 uv, Color color) {
  mesh.vertices.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uvs.push_back(uv);
  mesh.colors.push_back(color);
  return static_cast<int>(mesh.vertices.size()) - 1;
}

void AddTriangle(Mesh& mesh, int a, int b, int c) {
  const Vec3 face =
      glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
  // Where a lathe's radius is 0 or a point is doubled, triangles collapse to nothing and are
  // dropped.
  if (glm::length(face) < 1e-6f) return;
  if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) std::swap(b, c);
  mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

// Runs to the end of the mesh, so it must be called before anything else is added behind the grid.
void JoinGrid(Mesh& mesh, int first, int columns) {
  const int end = static_cast<int>(mesh.vertices.size());
  for (int i = first; i + columns + 1 < end; ++i) {
    // The last vertex of a row has no neighbour in it; joining it would reach across into the next
    // row.
    if ((i - first) % columns == columns - 1) continue;
    AddTriangle(mesh, i, i + 1, i + columns);
    AddTriangle(mesh, i + 1, i + columns + 1, i + columns);
  }
}

Mesh Lathe(const std::vector<Vec2>& outline, int sides, float repeats) {
  Mesh mesh;
  for (size_t row = 0; row < outline.size(); ++row) {
    const Vec2 normal = OutlineNormal(outline, row);
    // One vertex more than there are sides: the last lies on the first but ends the texture, where
    // the first begins it.
    for (int side = 0; side <= sides; ++side) {
      const float round = static_cast<float>(side) / sides;
      const Vec3 out = Heading(-360 * round);
      AddVertex(mesh, out * outline[row].x + kUp * outline[row].y, out * normal.x + kUp * normal.y,
                {round * repeats, static_cast<float>(row) / (outline.size() - 1)});
    }
  }
  JoinGrid(mesh, 0, sides + 1);
  return mesh;
}

Mesh Sphere(float radius, int sides) { return Lathe(Arc({}, radius, 180, sides * 2 / 3), sides); }

Mesh Cone(float radius, float height, int sides) {
  return Lathe({{0, height}, {radius, 0}, {radius, 0}, {0, 0}}, sides);
}

Mesh Cylinder(float radius, float height, int sides) {
  return Lathe({{0, height}, {radius, height}, {radius, height}, {radius, 0}, {radius, 0}, {0, 0}},
               sides);
}

Mesh Box(Vec3 size) {
  Mesh box;
  // Four sides at radius sqrt(0.5) make a unit square, and the 45 degrees line it up with the
  // axes. The normals are still round and unscaled here, so Faceted has to come last.
  Append(box, Cylinder(std::sqrt(0.5f), 1, 4), kWhite, {.euler = {0, 45, 0}});
  for (Vec3& vertex : box.vertices) vertex *= size;
  return Faceted(box);
}

Mesh Torus(float radius, float thickness, int sides) {
  return Lathe(Arc({radius, 0}, thickness / 2, 360, 8), sides);
}

Mesh Cutout(const std::vector<Vec2>& outline, float thickness) {
  Mesh mesh;
  const int count = static_cast<int>(outline.size());
  for (const float side : {-1.0f, 1.0f}) {
    const int peak = AddVertex(mesh, kForward * (side * thickness / 2), kForward * side);
    for (const Vec2& point : outline) AddVertex(mesh, Vec3(point, 0), kForward * side);
    for (int i = 0; i < count; ++i) {
      AddTriangle(mesh, peak, peak + 1 + i, peak + 1 + (i + 1) % count);
    }
  }
  return Faceted(mesh);
}

Mesh Faceted(const Mesh& mesh) {
  Mesh flat;
  for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
    const int* corners = &mesh.triangles[i];
    const Vec3 first = mesh.vertices[corners[0]];
    const Vec3 normal = glm::normalize(
        glm::cross(mesh.vertices[corners[1]] - first, mesh.vertices[corners[2]] - first));
    for (const int index : {corners[0], corners[1], corners[2]}) {
      flat.triangles.push_back(
          AddVertex(flat, mesh.vertices[index], normal, mesh.uvs[index], mesh.colors[index]));
    }
  }
  return flat;
}

void Append(Mesh& model, const Mesh& part, Color color, const Pose& pose) {
  const Quat turn = FromEuler(pose.euler);
  const int first = static_cast<int>(model.vertices.size());
  for (size_t i = 0; i < part.vertices.size(); ++i) {
    // Dividing the normals by the scale keeps them at right angles to a stretched surface. No
    // scale may be 0, and a mirroring one would leave the copied triangles wound the wrong way.
    AddVertex(model, pose.position + turn * (part.vertices[i] * pose.scale),
              glm::normalize(turn * (part.normals[i] / pose.scale)), part.uvs[i],
              part.colors[i] * color);
  }
  for (const int index : part.triangles) model.triangles.push_back(first + index);
}

MeshPtr& SharedSlot(std::string_view name) {
  auto& meshes = Engine::Use<std::map<std::string, MeshPtr, std::less<>>>();
  // References into a std::map stay valid as it grows, so a slot still holds if building its mesh
  // adds others.
  const auto known = meshes.find(name);
  return known != meshes.end() ? known->second : meshes[std::string(name)];
}

}  // namespace content::shapes
