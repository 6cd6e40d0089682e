#pragma once

#include <array>
#include <optional>

#include "engine/render/draw_queue.h"
#include "engine/render/frame_record.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/shader.h"
#include "engine/render/graphics.h"
#include "engine/render/screen_batch.h"

namespace hx {

/// Draws the main camera's view and then the screen batch into the bound frame buffer.
class Renderer {
 public:
  /// Needs a current `GlContext`. With a `maxScenePixels` above 0, a larger screen has its 3D scene
  /// drawn at that many pixels and stretched to fit, and only the UI drawn at the screen's own.
  explicit Renderer(int maxScenePixels = 0);

  /// Pixels that a software renderer fills for the scene, as many as at 540x960: a tall phone's
  /// frame then costs little more than a small one's.
  static constexpr int kSoftwareScenePixels = 540 * 960;

  enum class Redraw {
    Always,
    /// Leaves the frame buffer as it is when the picture would be the one drawn last, which is
    /// where a screen that rests costs nothing.
    IfChanged,
    /// As `IfChanged`, but where the frame buffer still holds the picture drawn last, only the
    /// parts of the screen that change are drawn anew.
    ChangedParts,
  };
  FrameStats DrawFrame(Redraw redraw = Redraw::Always);
  /// Makes the next frame count as changed, as when the picture in the frame buffer was lost.
  void ForgetPicture() { _record.Forget(); }

 private:
  bool IsEverythingUploaded() const;
  void DrawPicture();
  bool IsSceneStretched() const;
  void DrawScene(GLuint screenBuffer);
  void DrawSky();
  /// Draws the scene target over the whole screen, smoothly.
  void Stretch(GLuint screenBuffer);
  void UseMeshShader(bool isTextured);
  /// Draws the items from `first` up to `end`, one call for each run with one mesh and texture.
  void DrawMeshes(size_t first, size_t end);
  void DrawTriangles(const TriangleBatch& batch, const Mat4& toClip);
  void Count(size_t vertices);

  GpuCache _cache;
  DrawQueue _queue;
  ScreenBatch _screen;
  FrameStats _stats;
  FrameRecord _record;
  bool _hasScene = false;
  int _maxScenePixels;
  std::optional<RenderTarget> _sceneTarget;
  /// The part of the screen being drawn anew, outside which meshes need not be drawn.
  std::optional<Rect> _part;

  Shader _skyShader{"sky", 0};
  Shader _stretchShader{"stretch", 1};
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
