#include "engine/ui/ui_system.h"

#include "engine/input/input.h"
#include "engine/render/screen_batch.h"
#include "engine/ui/screen_fit.h"

namespace hx {

UiSystem::UiSystem() {
  ScreenBatch::Painting().Add(this, &UiSystem::Paint);
  // From the first rectangle on, so that nothing fitted to the screen misses a change of its size.
  Engine::Use<ScreenFit>();
}

void UiSystem::BeginFrame() { FitCanvases(); }

void UiSystem::HandleInput() { pointer.Route(Engine::Use<Input>()); }

void UiSystem::LayOut() {
  FitCanvases();
  layout.Flush();
}

void UiSystem::FitCanvases() {
  for (Canvas* canvas : drawOrder.Canvases()) canvas->FitToScreen();
}

void UiSystem::Paint(ScreenBatch& batch) {
  for (const DrawOrder::Entry& entry : drawOrder.Resolve()) {
    const DrawOrder::Scope& scope = drawOrder.ScopeOf(entry);
    entry.graphic->Paint(batch, scope.clip, scope.alpha, scope.canvasScale);
  }
  batch.SetClip(std::nullopt);
}

}  // namespace hx
