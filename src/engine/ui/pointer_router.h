#pragma once

#include <vector>

#include "engine/ui/pointer_events.h"

namespace hx {

class Input;

/// Turns the raw pointer into events for the handlers under it. Internal to the UI.
class PointerRouter {
 public:
  void Route(const Input& input);
  /// The screen has changed size, so a pointer that is held is reported in other pixels: its next
  /// new position is taken as the one it had, and moves nothing that it drags.
  void Rebase() { _isRebasing = true; }

  /// The object whose handlers get a press on `hit`, if there is one.
  static Ref<Object> PressTargetOf(Ref<Object> hit);

  /// The enabled ones, oldest first.
  std::vector<Ref<EventSystem>> eventSystems;

 private:
  void Hover();
  void Press();
  void Drag();
  void Release();
  bool IsGestureCutOff() const;

  PointerEvent _event;
  Ref<Object> _pressed;
  Ref<Object> _dragged;
  std::vector<Ref<Object>> _hovered;
  std::vector<Ref<Object>> _wasHovered;
  bool _isRebasing = false;
  bool _isDown = false;
};

}  // namespace hx
