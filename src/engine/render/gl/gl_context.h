#pragma once

#include <string>

struct SDL_Window;

namespace hx {

/// A window, or none, with a current OpenGL ES 3 context. Ending it frees everything that was made
/// in that context. One exists at a time.
class GlContext {
 public:
  struct Options {
    std::string title;
    /// 0 fits a portrait window to the monitor.
    int width = 0;
    int height = 0;
    bool isOffscreen = false;
  };

  /// Throws `GraphicsError`.
  explicit GlContext(const Options& options);
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext() { Close(); }

  static std::string DeviceName();
  /// Whether the current context draws on the processor.
  static bool IsSoftware();

  SDL_Window* Handle() const { return _window; }

 private:
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace hx
