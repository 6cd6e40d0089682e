#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/triangle_batch.h"
#include "engine/render/view.h"

namespace hx {

class Material;
class Mesh;
class Sprite;

/// A see-through, unlit picture in world space, seen from both sides.
struct WorldQuad {
  /// The picture's lower left, upper left, upper right and lower right.
  std::array<Vec3, 4> corners;
  TextureRegion region;
  Color color;
  Blend blend = Blend::Alpha;
  /// The colour of the right edge, where it differs from the left.
  std::optional<Color> rightColor;
};

/// A gradient behind everything, over the whole screen.
struct Sky {
  Color top;
  Color middle;
  Color bottom;
};

/// A soft round shadow, cast straight down onto the meshes that face up.
struct BlobShadow {
  Vec3 source;
  float radius = 1;
  /// How far below its source it still falls.
  float reach = 1;
  float darkness = 0;
};

/// Collects what the drawables show in one frame, culls it and puts it in drawing order.
class DrawQueue {
 public:
  /// One mesh to draw, with its material's values as they are now.
  struct MeshItem {
    const Mesh* mesh;
    const Texture* texture;
    Mat4 world;
    Color color;
    /// The highlight's colour, with its strength in `a`.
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
  /// A quad that reaches from its centre to its right and its upper edge by the two vectors.
  void AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color, Blend blend);

  // A frame has one of each.
  Sky sky;
  BlobShadow shadow;

  /// Asks every enabled drawable. For the renderer.
  void Collect(const View& view, Color background);
  /// The solid ones first, with those of one mesh together; then the rest from far to near.
  std::span<const MeshItem> Meshes() const { return _meshes; }
  /// Those with a negative sorting order, which go behind the see-through meshes.
  const TriangleBatch& BackQuads() const { return _backQuads; }
  const TriangleBatch& FrontQuads() const { return _frontQuads; }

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
  TriangleBatch _backQuads;
  TriangleBatch _frontQuads;
};

}  // namespace hx
