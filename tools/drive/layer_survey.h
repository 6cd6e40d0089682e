#pragma once

#include <array>
#include <optional>

#include "engine/scene/object.h"

namespace drive {

enum class Ground { Gap, Plain, Deadly };

/// What the ball would come down on, for each turn of the tower, found by probing one layer's
/// colliders. Turns are values of `Base::currentAngle`.
class LayerSurvey {
 public:
  LayerSurvey() = default;
  /// The tower stands at `towerAngle` now, and the ball is at `ball`.
  LayerSurvey(const hx::Object& layer, float towerAngle, hx::Vec3 ball);

  /// The shortest turn from `towerAngle` that puts the ball well inside this kind of ground.
  std::optional<float> TurnTo(Ground ground, float towerAngle) const;

 private:
  static constexpr int kSamples = 120;
  static constexpr float kSampleDegrees = 360.0f / kSamples;

  /// The number of like samples on the narrower side of one, up to what is comfortable.
  int RoomAround(int sample) const;

  std::array<Ground, kSamples> _ground{};
};

}  // namespace drive
