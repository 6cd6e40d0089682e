#pragma once

#include <cstddef>
#include <span>

#include "engine/scene/component.h"

namespace hx {

class DrawQueue;

/// A component that shows something in the 3D scene while it is enabled. A subclass that overrides
/// `OnEnable` or `OnDisable` calls these too.
class Drawable : public Component {
 public:
  /// Every enabled one, in no particular order.
  static std::span<Drawable* const> All();

  /// Hands over what is to be seen. Called only when a frame is really drawn, and must change
  /// nothing that the game can notice.
  virtual void Draw(DrawQueue& queue) = 0;

  void OnEnable() override;
  void OnDisable() override;

  /// See-through things are drawn by rising order, and within one order from far to near.
  int sortingOrder = 0;

 private:
  size_t _index = 0;
};

}  // namespace hx
