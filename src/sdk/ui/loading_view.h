#pragma once

#include "engine/scene/object.h"
#include "sdk/ui/animation_tween.h"

namespace BriskoSDK {

/// A spinner that turns for as long as it is shown.
class LoadingView final : public hx::Component {
 public:
  static constexpr const char* RotationKey = "LoadingRotation";

  hx::Ref<AnimationTween> _animationTween;
  hx::Ref<hx::Object> _loadingForeground;
  /// Seconds of game time per turn.
  float _rotationDuration = 1;
  AnimationTween::EaseType _easeType = AnimationTween::EaseType::Linear;

  void StartRotationLoop() { RotateStep(0, 360); }
  void RotateStep(float from, float to);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetAngle(float degrees);

  bool _isActive = false;
};

}  // namespace BriskoSDK
