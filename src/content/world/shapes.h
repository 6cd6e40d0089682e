#pragma once

#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

/// The solids from which the world's models are put together.
namespace content::shapes {

/// The level direction at an angle, clockwise from +z as seen from above.
hx::Vec3 Heading(float degrees);

/// Adds a vertex and returns its index.
int AddVertex(hx::Mesh& mesh, hx::Vec3 position, hx::Vec3 normal, hx::Vec2 uv = {},
              hx::Color color = hx::kWhite);
/// Adds a triangle that faces the way its normals point.
void AddTriangle(hx::Mesh& mesh, int a, int b, int c);
/// Joins the vertices from `first` on, which lie in rows of `columns`, into a surface.
void JoinGrid(hx::Mesh& mesh, int first, int columns);

/// Turns an outline of (radius, height) points, from the top down, about the y axis. A point given
/// twice is a sharp edge. A texture goes round `repeats` times, with its middle towards -z.
hx::Mesh Lathe(const std::vector<hx::Vec2>& outline, int sides = 16, float repeats = 1);
hx::Mesh Sphere(float radius, int sides = 16);
/// Standing on the origin.
hx::Mesh Cone(float radius, float height, int sides = 10);
hx::Mesh Cylinder(float radius, float height, int sides = 12);
hx::Mesh Box(hx::Vec3 size);
/// Lying flat around the origin.
hx::Mesh Torus(float radius, float thickness, int sides = 32);
/// A flat, upright figure, visible from both sides. Its outline must be in sight of the origin.
hx::Mesh Cutout(const std::vector<hx::Vec2>& outline, float thickness);
/// The same shape with every triangle lit as a flat face.
hx::Mesh Faceted(const hx::Mesh& mesh);

/// Where a part goes in a model.
struct Pose {
  hx::Vec3 position{0};
  hx::Vec3 euler{0};
  hx::Vec3 scale{1};
};
void Append(hx::Mesh& model, const hx::Mesh& part, hx::Color color, const Pose& pose = {});

/// Where the run keeps its mesh of this name; empty at first.
hx::MeshPtr& SharedSlot(std::string_view name);

/// The run's one mesh of this name; only the first call builds it.
template <class Build>
hx::MeshPtr Shared(std::string_view name, const Build& build) {
  hx::MeshPtr& mesh = SharedSlot(name);
  if (!mesh) mesh = std::make_shared<hx::Mesh>(build());
  return mesh;
}

}  // namespace content::shapes
