#pragma once

#include "engine/scene/object.h"
#include "game/core/forward.h"
#include "shared/singleton_manager.h"

/// Follows the ball downwards, never upwards, and shakes the picture on request.
class MainCamera final : public SingletonManager<MainCamera> {
 public:
  /// The camera's fixed distance in front of the tower's axis.
  static constexpr float kDistance = 50;

  hx::Ref<hx::Camera> selfCamera;
  /// The ball.
  hx::Ref<hx::Object> _playerComponent;
  bool isFolloving = true;
  float shakeLevel = 3;
  float setShakeTime = 0.2f;
  float shakeFps = 45;
  /// The camera's height above the ball.
  float Yoffset = 0;

  void Shake(float level, float time);
  /// Stops following and rises for a second.
  void GoUp();

  void OnStart() override { ResetShake(); }
  void OnFrame() override;

 private:
  void ResetShake();
  void StepShake();
  void MoveViewportCorner(hx::Vec2 corner);
  hx::Routine GoUpRoutine();

  hx::Rect changeRect{0, 0, 1, 1};
  bool isshakeCamera = false;
  float fps = 0;
  float shakeTime = 0;
  float frameTime = 0;
  float shakeDelta = 0;
};
