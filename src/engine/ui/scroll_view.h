#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace hx {

/// Moves a content rectangle inside its parent, the viewport, by dragging and by the wheel. It
/// coasts after a fling and springs back from beyond the ends.
class ScrollView : public UiComponent, public DragHandler, public WheelHandler {
 public:
  explicit ScrollView(Axis axis = kVertical) : _axis(axis) {}

  /// Makes this object a masked viewport that stops the pointer, and gives it a content that starts
  /// at the top (or the left) and is as long as it prefers. Add a layout group to the result.
  UiRect& MakeContent(std::string name = "Content");

  Ref<UiRect> content;

  /// How far the content has moved from its start, the top or the left, in the viewport's units.
  float Offset() const;
  float MaxOffset() const;
  /// Held to the ends. Stops any coasting.
  void SetOffset(float offset);
  /// 0 at the start, 1 at the end.
  float Progress() const { return InverseLerp(0, MaxOffset(), Offset()); }
  void SetProgress(float progress) { SetOffset(progress * MaxOffset()); }
  /// Scrolls as little as shows all of something in the content.
  void Reveal(const UiRect& item);

  void OnDisable() override;
  void OnLateFrame() override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnWheel(float notches) override;

 private:
  UiRect& Viewport() const;
  /// How far a rectangle in the viewport reaches out beyond its start.
  float Overhang(const Rect& rect) const;
  float Along(Vec2 movement) const;
  void MoveTo(float offset);

  Axis _axis;
  bool _dragging = false;
  float _dragStartOffset = 0;
  float _lastOffset = 0;
  float _velocity = 0;
};

}  // namespace hx
