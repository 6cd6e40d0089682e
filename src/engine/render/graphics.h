#pragma once

#include <stdexcept>

namespace hx {

/// There is no display, no OpenGL ES 3, or a shader does not compile. The message is one line that
/// says what is needed.
class GraphicsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What drawing one frame took.
struct FrameStats {
  /// False when the picture of the frame before still stood, and nothing was drawn.
  bool isDrawn = true;
  int drawCalls = 0;
  int triangles = 0;
  /// How many parts of the screen were drawn anew where the rest stood; 0 when all was drawn.
  int parts = 0;
};

}  // namespace hx
