/*
 * Provides the scalar, vector and rotation arithmetic for a left-handed space with angles in
 * degrees. Scalars and vectors share one template each for stepping and for springs, and the angle
 * functions rest on `Repeat` for wrapping. `FromEuler` and `ToEuler` must agree on the turning
 * order, so change them together.
 */
#include "base/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace hx {
namespace {

template <class T>
T StepTowards(T current, T target, float maxStep) {
  const float distance = glm::distance(current, target);
  // The zero test prevents a division by zero when `maxStep` is negative. Otherwise, going from 2
  // to 10 by 3 gives 5.
  if (distance == 0 || distance <= maxStep) return target;
  return current + (target - current) / distance * maxStep;
}

template <class T>
T StepSpring(T current, T target, T& velocity, float smoothTime, float deltaTime) {
  // The lower bound keeps a zero `smoothTime` from dividing by zero.
  const float frequency = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-frequency * deltaTime);
  const T offset = current - target;
  const T drift = (velocity + frequency * offset) * deltaTime;
  // This is the spring's exact solution, so long frames stay stable. From offset 10 at rest, with
  // `smoothTime` 1 and `deltaTime` 0.5, the offset becomes 20 * 0.368 = 7.36.
  const T nextOffset = (offset + drift) * decay;
  // A negative product means the step passed the target, so it ends there at rest.
  if (glm::dot(offset, nextOffset) < 0) {
    velocity = T(0);
    return target;
  }
  velocity = (velocity - frequency * drift) * decay;
  return target + nextOffset;
}

float ToTurnDegrees(float radians) {
  const float degrees = Repeat(radians * kRadiansToDegrees, 360);
  return degrees > 359.999f ? 0 : degrees;  // a rounding error below zero is no full turn
}

}  // namespace

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
  // `floor` wraps negative values upwards: -30 in 360 gives 330. The clamp catches rounding at the
  // ends.
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length) {
  // With length 3, the value 4 has turned back to 2.
  return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 10 to 350 the turn is 340, hence -20; an exact half turn stays 180.
  return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value, about 0.001 near 1000.
  return std::abs(a - b) <=
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxStep) {
  return StepTowards(current, target, maxStep);
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
  return StepTowards(current, target, maxStep);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  return StepTowards(current, target, maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  return StepSpring(current, target, velocity, smoothTime, deltaTime);
}
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
  return StepSpring(current, target, velocity, smoothTime, deltaTime);
}
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  return StepSpring(current, target, velocity, smoothTime, deltaTime);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const float length = glm::length(axis);
  return length > 0 ? glm::angleAxis(degrees * kDegreesToRadians, axis / length) : Quat();
}

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor turns first.
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
         AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Columns come first in `m`. This root is never negative, so x lies within a quarter turn of
  // zero before wrapping: -30 becomes 330.
  const float cosX = std::hypot(m[0][1], m[1][1]);
  const float x = std::atan2(-m[2][1], cosX);
  // Looking straight up or down, y and z turn about the same axis: give it all to y.
  if (cosX < 1e-3f) return {ToTurnDegrees(x), ToTurnDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {ToTurnDegrees(x), ToTurnDegrees(std::atan2(m[2][0], m[2][2])),
          ToTurnDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) == 0) return {};
  forward = glm::normalize(forward);
  if (glm::length(glm::cross(up, forward)) < 1e-6f) {
    // An `up` parallel to `forward` fixes no roll, so an axis clearly apart from `forward`
    // replaces it.
    up = std::abs(forward.z) < 0.9f ? kForward : kUp;
  }
  return glm::quatLookAtLH(forward, up);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::slerp(from, to, Clamp01(t)); }

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 turn = glm::mat3_cast(rotation);
  // Scaling the rotation's columns applies the scale along the object's own axes, before the turn.
  return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace hx
