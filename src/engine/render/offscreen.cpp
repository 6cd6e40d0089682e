#include "engine/render/offscreen.h"

#include "engine/render/gl/gl_context.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/screen.h"

namespace hx {

struct Offscreen::Parts {
  explicit Parts(Quality quality)
      : target(quality == Quality::Screenshot || !GlContext::IsSoftware()) {}

  GlContext context{{.isOffscreen = true}};
  RenderTarget target;
  Renderer renderer;
};

Offscreen::Offscreen(Quality quality) : _parts(std::make_unique<Parts>(quality)) {}

Offscreen::~Offscreen() = default;

FrameStats Offscreen::Draw() {
  _parts->target.Bind(Screen::Current().width, Screen::Current().height);
  const FrameStats stats = _parts->renderer.DrawFrame();
  _parts->target.Resolve();
  glFinish();
  return stats;
}

Picture Offscreen::Capture() {
  Draw();
  return _parts->target.Read();
}

}  // namespace hx
