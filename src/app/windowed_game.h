#pragma once

#include "app/app.h"
#include "app/options.h"
#include "engine/render/window.h"

namespace app {

/// The game in a desktop window, as helix-tower plays it: the app, the window and the sound device,
/// started in that order.
class WindowedGame {
 public:
  /// Throws, with a message fit for the player, when the game cannot start.
  explicit WindowedGame(const Options& options);

  /// Plays until the window is closed or the game quits.
  void Run() { _window.Run(); }
  /// One frame, and the wait for the next one's time.
  void Step() { _window.Step(); }

 private:
  App _game;
  hx::Window _window;
};

}  // namespace app
