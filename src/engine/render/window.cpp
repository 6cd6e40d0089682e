#include "engine/render/window.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include "engine/render/gl/gl_context.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/gl/window_input.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/scene/assets.h"
#include "engine/ui/input_field.h"

namespace hx {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int kFallbackRate = 60;
constexpr int kMinimisedRate = 10;
constexpr int kIconSize = 128;
/// How long after opening the window the start is taken to be over, with its shaders compiled.
constexpr Duration kStartTime{3};

void SetIcon(SDL_Window* window, const std::string& name) {
  const std::optional<std::string> svg = Assets::ReadFile("art/" + name + ".svg");
  std::optional<Picture> icon = svg ? Picture::FromSvg(*svg, kIconSize, kIconSize) : std::nullopt;
  if (!icon) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon->pixels.data(), icon->width, icon->height, 32, 4 * icon->width, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

class Window::Host {
 public:
  explicit Host(const WindowOptions& options)
      : _context({.title = options.title, .width = options.width, .height = options.height}),
        _renderer(GlContext::IsSoftware() ? Renderer::kSoftwareScenePixels : 0) {
    // Multisampling would cost a software renderer its frame rate.
    if (!GlContext::IsSoftware()) _target.emplace(/*isMultisampled=*/true);
    if (!options.icon.empty()) SetIcon(_context.Handle(), options.icon);
    _hasVsync = SDL_GL_SetSwapInterval(1) == 0;
    InputField::SetClipboardReader(&Window::ClipboardText);
    MeasureScreen();
  }

  void Step() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    MeasureScreen();
    const Clock::time_point start = Clock::now();
    Engine::Current().Step(Duration(start - _lastStart.value_or(start)).count());
    _lastStart = start;
    if (!_isMinimised) Show();
    if (!_hasReturnedStartMemory && start - _openedAt >= kStartTime) ReturnStartMemory();
    WaitForNextFrame();
  }

 private:
  void MeasureScreen() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_context.Handle(), &width, &height);
    Screen::Current().SetSize(width, height);
  }

  // What the shader compiler and the loading held is freed by now, but the allocator would keep it.
  // Shaders compiled later take the compiler back.
  void ReturnStartMemory() {
    _hasReturnedStartMemory = true;
    glReleaseShaderCompiler();
    malloc_trim(0);
  }

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return Engine::Current().RequestQuit();
    if (event.type != SDL_WINDOWEVENT) return FeedInput(event, _context.Handle());
    switch (event.window.event) {
      case SDL_WINDOWEVENT_RESIZED: return KeepSmallestSize();
      // At once, so that the pointer events after it in this frame are read at the new size.
      case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureScreen();
      // The desktop may have dropped what the window showed, which a frame that is not drawn anew
      // would leave blank.
      case SDL_WINDOWEVENT_EXPOSED: return _renderer.ForgetPicture();
      case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocused(true);
      case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false);
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: return SetMinimised(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: return SetMinimised(false);
    }
  }

  // Window managers keep the smallest size that the window asks for, but without one, or with one
  // that ignores it, the window is set back.
  void KeepSmallestSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_context.Handle(), &width, &height);
    if (width >= Screen::kSmallestWidth && height >= Screen::kSmallestHeight) return;
    SDL_SetWindowSize(_context.Handle(), std::max(width, Screen::kSmallestWidth),
                      std::max(height, Screen::kSmallestHeight));
  }

  // Window managers repeat these reports, and the engine counts its calls.
  void SetFocused(bool focused) {
    if (std::exchange(_isFocused, focused) == focused) return;
    focused ? Engine::Current().RegainFocus() : Engine::Current().LoseFocus();
  }
  void SetMinimised(bool minimised) {
    if (std::exchange(_isMinimised, minimised) == minimised) return;
    minimised ? Engine::Current().Pause() : Engine::Current().Resume();
  }

  // A frame that looks as the last one did is neither drawn nor shown. At rest, one that differs
  // only in places is drawn only there, into a target that keeps the picture, which a window's
  // buffers need not; a busy frame would be drawn in many parts, and is drawn whole, straight to
  // the window unless it is multisampled. The first frame after a switch is drawn whole, since the
  // target missed the frames drawn straight to the window.
  void Show() {
    const bool isInParts = Engine::Current().isAtRest;
    if (std::exchange(_isInParts, isInParts) != isInParts) _renderer.ForgetPicture();
    const bool isMultisampled = !GlContext::IsSoftware();
    const bool isInTarget = isMultisampled || isInParts;
    if (isInTarget) {
      if (!_target) _target.emplace(isMultisampled);
      _target->Bind(Screen::Current().width, Screen::Current().height);
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Renderer::Redraw redraw =
        isInParts ? Renderer::Redraw::ChangedParts : Renderer::Redraw::IfChanged;
    if (!_renderer.DrawFrame(redraw).isDrawn) return;
    if (isInTarget) _target->CopyToWindow();
    SDL_GL_SwapWindow(_context.Handle());
  }

  void WaitForNextFrame() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_context.Handle()), &mode);
    const int displayRate = mode.refresh_rate > 0 ? mode.refresh_rate : kFallbackRate;
    const int wanted = Engine::Current().targetFrameRate;
    double rate = _isMinimised ? kMinimisedRate : wanted > 0 ? wanted : displayRate;
    // Where the display sets the pace, a second clock beside it would cause stutter. Ours then runs
    // a little fast, and only matters if the driver does not wait after all.
    if (_hasVsync && mode.refresh_rate > 0 && rate >= displayRate - 1) rate *= 1.03;

    const auto period = std::chrono::duration_cast<Clock::duration>(Duration(1 / rate));
    _nextFrame = std::max(_nextFrame + period, Clock::now());
    std::this_thread::sleep_until(_nextFrame);
  }

  GlContext _context;
  Renderer _renderer;
  /// Where frames are drawn before they are shown: always when multisampled, else while at rest.
  std::optional<RenderTarget> _target;
  bool _isInParts = false;
  std::optional<Clock::time_point> _lastStart;
  Clock::time_point _nextFrame;
  Clock::time_point _openedAt = Clock::now();
  bool _hasReturnedStartMemory = false;
  bool _hasVsync = false;
  bool _isFocused = true;
  bool _isMinimised = false;
};

Window::Window(const WindowOptions& options) : _host(std::make_unique<Host>(options)) {}

Window::~Window() = default;

void Window::Run() {
  while (!Engine::Current().IsQuitRequested()) Step();
}

void Window::Step() { _host->Step(); }

std::string Window::GraphicsDevice() { return GlContext::DeviceName(); }

std::string Window::ClipboardText() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Window::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool Window::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace hx
