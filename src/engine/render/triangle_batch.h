#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/color.h"
#include "engine/render/texture.h"

namespace hx {

/// How a see-through thing mixes with what is behind it.
enum class Blend { Alpha, Additive };

/// Textured, coloured triangles in drawing order, grouped into as few draw calls as their textures
/// allow. It keeps its memory from frame to frame. Internal to the engine.
class TriangleBatch {
 public:
  static constexpr int kTexturesPerCall = 4;

  struct Vertex {
    Vec3 position;
    Vec2 uv;
    /// Premultiplied, so that one blend function serves both kinds of `Blend`.
    std::array<uint8_t, 4> color;
    float textureSlot;
  };
  struct Call {
    std::array<const Texture*, kTexturesPerCall> textures{};
    int textureCount = 0;
    int firstVertex = 0;
    int vertexCount = 0;
  };

  static std::array<uint8_t, 4> Pack(Color color, Blend blend = Blend::Alpha);

  void Clear();
  /// Adds a convex polygon. Its vertices' `textureSlot` is filled in here.
  void AddPolygon(const Texture& texture, std::span<const Vertex> corners);

  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const Call> Calls() const { return _calls; }

 private:
  int SlotFor(const Texture& texture);

  std::vector<Vertex> _vertices;
  std::vector<Call> _calls;
};

}  // namespace hx
