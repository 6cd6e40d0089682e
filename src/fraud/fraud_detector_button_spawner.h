#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace BriskoSDK {

/// Each time it is enabled, puts a button at a random place of its own rectangle, away from the
/// row and the column of each of the player's last presses. A tapping machine then misses it. The
/// place is kept as a share of the rectangle, so that a new screen size keeps the button on it.
class FraudDetectorButtonSpawner final : public hx::UiComponent {
 public:
  /// Anchored at this rectangle's pivot.
  hx::Ref<hx::UiRect> _transformButton;
  /// Their positions are avoided as the presses are.
  std::vector<hx::Ref<hx::UiRect>> _noSpawnAreas;

  void OnCreate() override;
  void OnEnable() override;

 private:
  void PlaceAtRandom();
  void PlaceAtShare();
  std::vector<hx::Vec2> PointsToAvoid() const;
  bool IsNear(hx::Vec2 point) const;

  /// Of the room that the rectangle leaves the button, from its lower left corner.
  hx::Vec2 _share{0.5f};
};

}  // namespace BriskoSDK
