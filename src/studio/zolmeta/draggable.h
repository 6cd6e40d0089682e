#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace TarsenSDK::Zolmeta {

/// Lets the player move a rectangle within the safe area, and remembers where it was put. A new
/// safe area, as a new screen size brings, puts it back where it was put, held within the new one.
class Draggable final : public hx::Component, public hx::DragHandler {
 public:
  /// By default the object's own.
  hx::Ref<hx::UiRect> rectTransform;
  /// By default the nearest safe area above.
  hx::Ref<hx::UiRect> safeAreaRectTransform;
  /// By default the nearest canvas above.
  hx::Ref<hx::Canvas> canvas;

  void OnCreate() override;
  void OnBeginDrag(hx::PointerEvent& event) override;
  void OnDrag(hx::PointerEvent& event) override;
  void OnEndDrag(hx::PointerEvent& event) override;

  void LoadPosition();
  void SavePosition() const;
  /// Brings the rectangle back inside the bounds.
  void ClampToScreen();
  const std::string& SaveKey() const { return saveKey; }

 private:
  void OnAreaChanged();

  hx::Vec2 originalPosition{0};
  std::string saveKey;
  bool _isDragged = false;
};

}  // namespace TarsenSDK::Zolmeta
