#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace BriskoSDK {

/// Each time it is enabled, puts a button at a random place of its own rectangle, away from the
/// row and the column of each of the player's last presses. A tapping machine then misses it.
class FraudDetectorButtonSpawner final : public hx::UiComponent {
 public:
  /// Anchored at this rectangle's pivot.
  hx::Ref<hx::UiRect> _transformButton;
  /// Their positions are avoided as the presses are.
  std::vector<hx::Ref<hx::UiRect>> _noSpawnAreas;

  void OnEnable() override;

 private:
  void PlaceAtRandom();
  std::vector<hx::Vec2> PointsToAvoid() const;
  bool IsNear(hx::Vec2 point) const;
};

}  // namespace BriskoSDK
