/*
 * Feeds SDL events to a window on the offscreen driver, which needs no display, and checks what
 * reaches the screen size, the pointer and the engine's state. Pushed events wait in SDL's queue
 * until Step or Run handles them.
 */
#include "engine/render/window.h"

#include <cstdlib>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "base/guard.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace hx {
namespace {

void Report(SDL_WindowEventID what) {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
  SDL_PushEvent(&event);
}

void Press(Uint8 button, int x, int y) {
  SDL_Event event{
      .button = {
          .type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}};
  SDL_PushEvent(&event);
}

TEST(Window, PassesOnItsSizeThePointerAndItsStateHoweverOftenThatIsReported) {
  // Set before the window is created, since SDL picks its driver when video starts.
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
  const ScopeExit restore([] { unsetenv("SDL_VIDEODRIVER"); });
  Engine engine;
  Window window({.width = 400, .height = 600});
  window.Step();
  EXPECT_EQ(Screen::Current().Size(), Vec2(400, 600));

  Press(SDL_BUTTON_RIGHT, 1, 1);
  Press(SDL_BUTTON_LEFT, 50, 99);
  window.Step();
  EXPECT_TRUE(Input::Pointer().pressed);
  // SDL counts rows from the top, the engine from the bottom: 600 - 1 - 99 = 500.
  EXPECT_EQ(Input::Pointer().position, Vec2(50, 500));

  for (const auto what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN,
                          SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST}) {
    Report(what);
  }
  window.Step();
  EXPECT_TRUE(engine.IsPaused());
  EXPECT_FALSE(engine.HasFocus());

  // Single reports must undo the repeated ones above, so losses are not counted.
  Report(SDL_WINDOWEVENT_RESTORED);
  Report(SDL_WINDOWEVENT_FOCUS_GAINED);
  window.Step();
  EXPECT_FALSE(engine.IsPaused());
  EXPECT_TRUE(engine.HasFocus());

  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  // Returns because the quit event is already queued; without it the test would not end.
  window.Run();
  EXPECT_TRUE(engine.IsQuitRequested());
}

TEST(Window, KeepsTheSmallestSizeInWhichTheGameIsUsable) {
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
  const ScopeExit restore([] { unsetenv("SDL_VIDEODRIVER"); });
  Engine engine;
  Window window({.width = 200, .height = 400});
  window.Step();
  EXPECT_EQ(Screen::Current().Size(), Vec2(Screen::kSmallestWidth, Screen::kSmallestHeight));
}

}  // namespace
}  // namespace hx
