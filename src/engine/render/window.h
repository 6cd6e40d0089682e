#pragma once

#include <memory>
#include <string>

#include "engine/render/graphics.h"

namespace hx {

/// What a window opens as.
struct WindowOptions {
  std::string title;
  /// Left at 0, the window is a portrait one that fits the monitor.
  int width = 0;
  int height = 0;
  /// The name of a sprite; empty for the desktop's default icon.
  std::string icon;
};

/// Runs the current engine in a desktop window, in real time: it sets `Screen`, feeds `Input`,
/// draws each frame, and reports a lost focus and, as a pause, a minimised window.
class Window {
 public:
  /// Make it after the engine, and end it before. Throws `GraphicsError`.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// Runs frames until the window is closed or the app asks to quit.
  void Run();
  /// Handles what has happened, runs and shows one frame, and waits for the next one's time.
  void Step();

  // The desktop's own facilities. They need an open window.
  static std::string GraphicsDevice();
  static std::string ClipboardText();
  static void SetClipboardText(const std::string& text);
  /// Hands an address to the desktop's browser or mail program; false when that fails.
  static bool OpenUrl(const std::string& url);

 private:
  class Host;
  std::unique_ptr<Host> _host;
};

}  // namespace hx
