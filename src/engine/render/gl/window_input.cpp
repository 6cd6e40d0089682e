/*
 * Translates SDL events into calls on the engine's `Input`. Positions are turned from window units
 * into screen pixels counted from the bottom left, editing keys are mapped to `Key`, and typed
 * text goes through as SDL delivers it.
 */
#include "engine/render/gl/window_input.h"

#include <optional>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace hx {
namespace {

/// Events count from the top left in the desktop's units, which on a dense display are not pixels.
Vec2 ToScreen(int x, int y, SDL_Window* window) {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window, &width, &height);
  // Flips y, then scales by the window's share: in a 400x800 window on an 800x1600 screen, an
  // event at (100, 0) becomes (100, 799) and lands at (200, 1598).
  return Vec2(x, height - 1 - y) / Vec2(width, height) * Screen::Current().Size();
}

// Gives nothing for keys that type a character; those arrive as SDL_TEXTINPUT.
std::optional<Key> EditingKey(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    // Only with Ctrl held; a plain v is text.
    case SDLK_v: return key.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

// SDL reports the first finger on a touch screen as the left mouse button.
void FeedInput(const SDL_Event& event, SDL_Window* window) {
  Input& input = Engine::Use<Input>();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Other mouse buttons are dropped, both press and release.
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const Vec2 position = ToScreen(event.button.x, event.button.y, window);
      return event.button.state == SDL_PRESSED ? input.FeedPress(position)
                                               : input.FeedRelease(position);
    }
    case SDL_MOUSEMOTION: return input.FeedMove(ToScreen(event.motion.x, event.motion.y, window));
    case SDL_MOUSEWHEEL: return input.FeedWheel(event.wheel.preciseY);
    case SDL_TEXTINPUT: return input.FeedText(event.text.text);
    case SDL_KEYDOWN:
      // SDL repeats this event while a key is held, and repeats are passed on too, so a held
      // Backspace goes on deleting.
      if (const std::optional<Key> key = EditingKey(event.key.keysym)) input.FeedKey(*key);
  }
}

}  // namespace hx
