/*
 * Starts SDL's video part, then makes a window and in it an OpenGL ES 3 context, and takes them
 * down in reverse. Failure at any of these steps ends in a `GraphicsError` with SDL's own reason.
 */
#include "engine/render/gl/gl_context.h"

#include <algorithm>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace hx {
namespace {

constexpr SDL_Point kSmallestWindow{Screen::kSmallestWidth, Screen::kSmallestHeight};

SDL_Point WindowSize(const GlContext::Options& options) {
  if (options.isOffscreen) return {1, 1};
  if (options.width > 0 && options.height > 0) return {options.width, options.height};
  // Used where SDL reports no bounds.
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // Nine by sixteen, with room for the title bar.
  const int unit = std::min(desktop.h * 9 / 10 / 16, desktop.w / 9);
  // On a desktop of 1920 by 1080 the unit is the smaller of 60 and 213, which gives 540 by 960.
  return {9 * unit, 16 * unit};
}

void StartVideo(bool isOffscreen) {
  // The click that brings the window to the front also counts as a click in it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // A window turns an interrupt into a clean quit; with none, nobody would read that event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
  if (isOffscreen) {
    // Only this priority beats the environment. It would also beat a later plain hint, which is
    // why the other branch resets it first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    // Left to itself, SDL falls back on a driver that shows nothing. The environment still wins.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // SDL tries the listed drivers in order.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw GraphicsError(std::string("no display: an X11 or Wayland desktop is needed (") +
                        SDL_GetError() + ")");
  }
}

}  // namespace

GlContext::GlContext(const Options& options) {
  StartVideo(options.isOffscreen);
  // These must be set before the window is made, as they decide its pixel format.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const SDL_Point size = WindowSize(options);
  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    // Copied before `Close`, whose calls into SDL may replace the message.
    const std::string reason = SDL_GetError();
    // A constructor that throws gets no destructor call, so it cleans up itself.
    Close();
    throw GraphicsError("a graphics driver with OpenGL ES 3 is needed, such as Mesa's (" + reason +
                        ")");
  }
  if (!options.isOffscreen) SDL_SetWindowMinimumSize(_window, kSmallestWindow.x, kSmallestWindow.y);
}

std::string GlContext::DeviceName() {
  // Null when no context is current.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

bool GlContext::IsSoftware() {
  const std::string renderer = DeviceName();
  // Only the beginning is compared, since details may follow the name.
  return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

void GlContext::Close() {
  // The context goes before its window. The checks let this also clean up after a constructor that
  // got only halfway.
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace hx
