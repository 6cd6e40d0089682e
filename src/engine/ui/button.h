#pragma once

#include "engine/ui/control.h"

namespace hx {

/// A control that reports clicks.
class Button : public Control {
 public:
  Event<> onClick;

  /// Raises `onClick` if the button is usable.
  void Click() {
    if (IsUsable()) onClick.Raise();
  }

  void OnPointerClick(PointerEvent&) override { Click(); }
};

}  // namespace hx
