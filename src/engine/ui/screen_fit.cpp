#include "engine/ui/screen_fit.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace hx {

ScreenFit::ScreenFit() : _fitted(Screen::Current().Size()) {}

void ScreenFit::BeginFrame() {
  const Vec2 size = Screen::Current().Size();
  if (size == _fitted) return;
  _fitted = size;
  UiSystem::Current().pointer.Rebase();
  // Hidden canvases too, so that a refit reads the canvas units of the new size.
  for (const Ref<Canvas>& canvas : Canvas::All()) canvas->FitToScreen();
  for (const Event<>& round : _resized) round.Raise();
}

}  // namespace hx
