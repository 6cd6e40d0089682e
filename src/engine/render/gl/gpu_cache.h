#pragma once

#include <memory>
#include <vector>

#include <GLES3/gl3.h>

#include "base/math.h"
#include "engine/render/gpu_ticket.h"

namespace hx {

class Mesh;
class Texture;

/// The names under which the graphics card knows one texture or mesh.
struct GpuTicket::Entry {
  GLuint texture = 0;
  GLuint vertexArray = 0;
  GLuint buffers[2] = {};
  /// Of a texture: the size of the part that the card holds.
  int width = 0;
  int height = 0;
  /// Cleared when the context that the names belong to has gone.
  bool isValid = true;
};

/// Points a vertex attribute at floats in the bound buffer.
void SetFloatAttribute(GLuint location, int floats, size_t stride, size_t offset);

/// Keeps the graphics card's copies of textures and meshes up to date.
class GpuCache {
 public:
  GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;
  ~GpuCache();

  /// Whether the graphics card holds the texture or mesh as it stands.
  static bool IsCurrent(const Texture& texture);
  static bool IsCurrent(const Mesh& mesh);

  void Bind(const Texture& texture, int unit);
  /// What turns a texture's coordinates into those of the part that the card holds.
  static Vec2 UvScale(const Texture& texture);
  /// Binds its vertex array, with attributes 0 to 3 set.
  void Bind(const Mesh& mesh);
  /// Frees the copies of what no longer exists.
  void Sweep();

 private:
  GpuTicket::Entry& Issue(GpuTicket& ticket);
  void Create(const Texture& texture);
  void Create(const Mesh& mesh);

  std::vector<std::shared_ptr<GpuTicket::Entry>> _entries;
  GLint _tileFilter;
};

}  // namespace hx
