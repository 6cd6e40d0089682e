#pragma once

#include <string>

#include "sdk/ui/animation_tween.h"
#include "shared/numbers/number_manager.h"

namespace GameShell {

/// Makes its object swell and settle on every change of one named amount.
class NumberPulsating : public hx::Component {
 public:
  using EaseType = BriskoSDK::AnimationTween::EaseType;

  void OnEnable() override;
  /// Leaves the scale where it is.
  void OnDisable() override;

  hx::Ref<GSUINumberManager> _numberManager;
  std::string _numberType;
  hx::Ref<BriskoSDK::AnimationTween> _animationTween;
  float _scaleUpDuration = 0.6f;
  float _scaleDownDuration = 0.6f;
  hx::Vec3 _originalScale{1};
  hx::Vec3 _pulseScale{1.15f};
  EaseType _easeOutType = EaseType::Elastic;
  EaseType _easeInType = EaseType::Elastic;

 private:
  std::string _animationKey() const { return _numberType + "_Pulse"; }
  void Pulse(const hx::BigInt& previous, const hx::BigInt& current);
  void Settle();
  void SetScale(hx::Vec3 scale);

  hx::Ref<Number> _number;
};

}  // namespace GameShell
