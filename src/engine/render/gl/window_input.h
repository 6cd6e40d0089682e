#pragma once

struct SDL_Window;
union SDL_Event;

namespace hx {

/// Passes a mouse, touch or keyboard event on to `Input`, and ignores any other.
void FeedInput(const SDL_Event& event, SDL_Window* window);

}  // namespace hx
