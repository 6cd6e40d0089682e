#pragma once

#include "engine/scene/engine.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/layout_queue.h"
#include "engine/ui/pointer_router.h"

namespace hx {

class ScreenBatch;

/// The UI's turns in the frame. It comes into being with the first rectangle. Internal to the UI.
class UiSystem final : public System {
 public:
  UiSystem();
  static UiSystem& Current() { return Engine::Use<UiSystem>(); }

  void BeginFrame() override;
  void HandleInput() override;
  void LayOut() override;

  LayoutQueue layout;
  DrawOrder drawOrder;
  PointerRouter pointer;

 private:
  void FitCanvases();
  void Paint(ScreenBatch& batch);
};

}  // namespace hx
