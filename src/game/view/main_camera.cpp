/*
 * Follows the ball and shakes the viewport, frame by frame. The shake is stepped before the follow
 * check, so it also runs while the camera is not following.
 */
#include "game/view/main_camera.h"

#include <algorithm>

#include "base/random.h"
#include "engine/render/camera.h"

using namespace hx;

namespace {

constexpr float kRiseSeconds = 1;
constexpr float kRiseSpeed = 15;

}  // namespace

void MainCamera::OnFrame() {
  StepShake();
  if (!isFolloving || !_playerComponent) return;
  // The smaller height wins, so the camera only descends: at height 12 with an offset of 5, a ball
  // at 10 leaves it there and a ball at 6 brings it to 11.
  const float height = std::min(_playerComponent->Position().y + Yoffset, Owner().Position().y);
  Owner().SetPosition({0, height, -kDistance});
}

void MainCamera::Shake(float level, float time) {
  shakeLevel = level;
  shakeTime = time;
  isshakeCamera = true;
}

void MainCamera::ResetShake() {
  isshakeCamera = false;
  fps = shakeFps;
  shakeTime = setShakeTime;
  frameTime = 0.03f;
  shakeDelta = 0.005f;
}

void MainCamera::StepShake() {
  if (!isshakeCamera || shakeTime <= 0) return;
  shakeTime -= Time::Delta();
  if (shakeTime <= 0) {
    MoveViewportCorner({0, 0});
    ResetShake();
    return;
  }
  frameTime += Time::Delta();
  // At 45 fps a move needs more than about 0.022 seconds; the 0.03 set by ResetShake lets the
  // first one happen at once.
  if (frameTime <= 1 / fps) return;
  frameTime = 0;
  MoveViewportCorner(shakeDelta * (shakeLevel * Vec2{Random::Value(), Random::Value()} - 1.0f));
}

void MainCamera::MoveViewportCorner(Vec2 corner) {
  changeRect = Rect::FromCorners(corner, changeRect.Max());
  if (selfCamera) selfCamera->rect = changeRect;
}

void MainCamera::GoUp() {
  // Otherwise OnFrame would keep pulling the rising camera back down.
  isFolloving = false;
  StartRoutine(GoUpRoutine());
}

Routine MainCamera::GoUpRoutine() {
  for (float left = kRiseSeconds; left > 0; left -= Time::Delta()) {
    Owner().SetPosition(Owner().Position() + kUp * kRiseSpeed * Time::Delta());
    co_await NextFrame{};
  }
}
