/*
 * Owns a GL context, a target and a renderer, and runs them as a window's frame would, but into
 * the target. `Draw` binds, draws, resolves and waits; `Capture` then reads the resolved picture.
 */
#include "engine/render/offscreen.h"

#include "engine/render/gl/gl_context.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace hx {

// Members are built in the order declared: the context before anything that calls GL, and
// `isAsInWindow` before the two that read it. They go in reverse, so the context outlives the
// target and renderer.
struct Offscreen::Parts {
  explicit Parts(Quality quality)
      : isAsInWindow(quality == Quality::AsInWindow && GlContext::IsSoftware()),
        target(!isAsInWindow),
        renderer(isAsInWindow ? Renderer::kSoftwareScenePixels : 0) {}

  GlContext context{{.isOffscreen = true}};  // first, since the others need it
  /// On a software renderer, which a window would not multisample.
  bool isAsInWindow;
  RenderTarget target;
  Renderer renderer;
};

Offscreen::Offscreen(Quality quality) : _parts(std::make_unique<Parts>(quality)) {}

Offscreen::~Offscreen() = default;

FrameStats Offscreen::Draw() {
  // The renderer draws into whatever is bound, so this comes first.
  _parts->target.Bind(Screen::Current().width, Screen::Current().height);
  // When the engine is not at rest, the frame is drawn whole.
  const bool isInParts = _parts->isAsInWindow && Engine::Current().isAtRest;
  const FrameStats stats = _parts->renderer.DrawFrame(isInParts ? Renderer::Redraw::ChangedParts
                                                                : Renderer::Redraw::Always);
  _parts->target.Resolve();
  // Waits for the GPU, so that a caller's timing includes its work.
  glFinish();
  return stats;
}

Picture Offscreen::Capture() {
  Draw();
  return _parts->target.Read();
}

void Offscreen::ForgetPicture() { _parts->renderer.ForgetPicture(); }

}  // namespace hx
