#pragma once

#include <GLES3/gl3.h>

#include "engine/render/picture.h"

namespace hx {

/// A place to draw other than the window.
class RenderTarget {
 public:
  enum class Kind {
    Plain,
    /// Four samples per pixel.
    Multisampled,
    /// Its pixels can be drawn from, as the texture `ColorTexture`.
    Texture,
  };
  explicit RenderTarget(Kind kind);

  /// Sends what is drawn from now on here.
  void Bind(int width, int height);
  /// Blends the samples into pixels.
  void Resolve();
  void CopyToWindow();
  /// For `Kind::Texture`: what was drawn, filtered smoothly.
  GLuint ColorTexture() const { return _colorTexture; }
  /// What was last resolved.
  Picture Read() const;

 private:
  void Allocate();
  void Copy(GLuint from, GLuint to) const;

  int _samples;
  int _width = 0;
  int _height = 0;
  GLuint _drawn = 0;
  GLuint _resolved = 0;  // the same as `_drawn` without multisampling
  GLuint _buffers[3] = {};
  GLuint _colorTexture = 0;
};

}  // namespace hx
