#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/triangle_batch.h"
#include "engine/render/view.h"

namespace hx {

class Material;
class Mesh;

/// A see-through, unlit picture in world space, seen from both sides.
struct WorldQuad {
  /// The picture's lower left, upper left, upper right and lower right.
  std::array<Vec3, 4> corners;
  TextureRegion region;
  Color color;
  Blend blend = Blend::Alpha;
  /// The colour of the right edge, where it differs from the left.
  const Color* rightColor = nullptr;
};

/// Collects what the drawables show in one frame, culls it and puts it in drawing order.
class DrawQueue {
 public:
  /// One mesh to draw, with its material's values as they are now.
  struct MeshItem {
    const Mesh* mesh;
    Mat4 world;
    Color color;
    /// The highlight's colour, with its tightness in `a`.
    Color specular;
    /// The colour given off, with the strength of the rim light in `a`.
    Color emission;
    float depth;

    bool IsSeeThrough() const { return color.a < 1; }
  };

  const View& GetView() const { return _view; }

  void AddMesh(const Mesh& mesh, const Material& material, const Mat4& world);
  /// The quads of one drawable keep the order in which it adds them.
  void AddQuad(const WorldQuad& quad);

  /// Asks every enabled drawable. For the renderer.
  void Collect(const View& view);
  /// The solid ones first, with those of one mesh together; then the rest from far to near.
  std::span<const MeshItem> Meshes() const { return _meshes; }
  const TriangleBatch& Quads() const { return _batch; }

 private:
  struct Quad {
    const Texture* texture;
    std::array<TriangleBatch::Vertex, 4> corners;
  };
  struct QuadRun {
    int order;
    float depth;
    size_t first;
    size_t end;
  };

  void SortMeshes();
  void BatchQuads();

  View _view;
  std::vector<MeshItem> _meshes;
  std::vector<Quad> _quads;
  std::vector<QuadRun> _runs;
  TriangleBatch _batch;
};

}  // namespace hx
