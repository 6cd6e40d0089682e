#include "sdk/ui/loading_view.h"

namespace BriskoSDK {

void LoadingView::OnEnable() {
  _isActive = true;
  StartRotationLoop();
}

void LoadingView::OnDisable() {
  _isActive = false;
  if (_animationTween) _animationTween->StopTween(RotationKey);
  SetAngle(0);
}

void LoadingView::RotateStep(float from, float to) {
  if (!_animationTween) return;
  const auto turnAgain = [this] {
    // A turn that takes no time would start the next one inside itself, without end.
    if (_isActive && _rotationDuration > 0) StartRotationLoop();
  };
  _animationTween->AnimateFloat(RotationKey, from, to, _rotationDuration,
                                {this, &LoadingView::SetAngle}, {this, turnAgain}, _easeType);
}

void LoadingView::SetAngle(float degrees) {
  if (_loadingForeground) _loadingForeground->SetLocalEuler({0, 0, degrees});
}

}  // namespace BriskoSDK
