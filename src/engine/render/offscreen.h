#pragma once

#include <memory>

#include "engine/render/graphics.h"
#include "engine/render/picture.h"

namespace hx {

/// Draws the current engine's frame on demand, at the size of its `Screen`, with no display.
/// It may outlive an engine and serve the next.
class Offscreen {
 public:
  enum class Quality {
    /// As a window on this machine would draw: while the engine is at rest, a frame that differs
    /// from the one before in places is drawn only there.
    AsInWindow,
    /// Multisampled even on a software renderer.
    Screenshot,
  };

  /// Throws `GraphicsError`.
  explicit Offscreen(Quality quality = Quality::Screenshot);
  ~Offscreen();

  /// Returns once the picture is finished, so that the call can be timed.
  FrameStats Draw();
  /// Draws and reads the picture back: `Capture().SavePng(path)`.
  Picture Capture();
  /// Has the next frame drawn whole.
  void ForgetPicture();

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace hx
