#pragma once

#include <array>

#include "engine/render/draw_queue.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/shader.h"
#include "engine/render/graphics.h"
#include "engine/render/screen_batch.h"

namespace hx {

/// Draws the main camera's view and then the screen batch into the bound frame buffer.
class Renderer {
 public:
  /// Needs a current `GlContext`.
  Renderer();

  FrameStats DrawFrame();

 private:
  void DrawScene(const View& view, Color background);
  void DrawSky();
  void UseMeshShader(bool isTextured);
  /// Draws the items from `first` up to `end`, one call for each run with one mesh and texture.
  void DrawMeshes(size_t first, size_t end);
  void DrawTriangles(const TriangleBatch& batch, const Mat4& toClip);
  void Count(size_t vertices);

  GpuCache _cache;
  DrawQueue _queue;
  ScreenBatch _screen;
  FrameStats _stats;

  Shader _skyShader{"sky", 0};
  /// By the number of textures.
  std::array<Shader, 2> _meshShaders{{{"mesh", 0}, {"mesh", 1}}};
  /// By the number of textures less one.
  std::array<Shader, TriangleBatch::kTexturesPerCall> _batchShaders{
      {{"batch", 1}, {"batch", 2}, {"batch", 3}, {"batch", 4}}};
  GLuint _instances = 0;
  GLuint _batchVertices = 0;
  GLuint _batchArray = 0;
};

}  // namespace hx
