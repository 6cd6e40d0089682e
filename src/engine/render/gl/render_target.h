#pragma once

#include <GLES3/gl3.h>

#include "engine/render/picture.h"

namespace hx {

/// A place to draw other than the window, with four samples per pixel if asked.
class RenderTarget {
 public:
  /// A sampled target keeps its colour in a texture, to be drawn with: `ColorTexture`.
  explicit RenderTarget(bool isMultisampled, bool isSampled = false);

  /// Sends what is drawn from now on here.
  void Bind(int width, int height);
  /// Blends the samples into pixels.
  void Resolve();
  void CopyToWindow();
  GLuint ColorTexture() const { return _colorTexture; }
  /// What was last resolved.
  Picture Read() const;

 private:
  void Allocate();
  void Copy(GLuint from, GLuint to) const;

  int _samples;
  bool _isSampled;
  int _width = 0;
  int _height = 0;
  GLuint _drawn = 0;
  GLuint _resolved = 0;  // the same as `_drawn` without multisampling
  GLuint _buffers[3] = {};
  GLuint _colorTexture = 0;
};

}  // namespace hx
