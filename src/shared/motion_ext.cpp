/*
 * Computes planar rotations, look-at angles, colours and short time texts in functions that keep
 * no state. The look-at functions start from the difference of two positions and either apply the
 * resulting rotation or return it as an angle. AngleBetween serves both the stepwise turn and
 * AngleToLookAt.
 */
#include "shared/motion_ext.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "shared/routines.h"

using namespace hx;

namespace HvKit::Extentions::MotionExt {
namespace {

constexpr float kSamePlace = 0.00001f;

float AngleBetween(Quat a, Quat b) {
  constexpr float kSameRotation = 0.999999f;
  // The absolute value is needed because q and -q are the same rotation; it keeps the angle within
  // 0 to 180.
  const float agreement = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  // Rotations less than about 0.16 degrees apart give exactly 0: acos is spared an argument over
  // 1, and LookAt2D can test for 0 before it divides.
  return agreement > kSameRotation ? 0 : 2 * std::acos(agreement) * kRadiansToDegrees;
}

Vec3 UpOf(const Object& object) { return object.Rotation() * kUp; }

}  // namespace

Vec2 Rotate(Vec2 vector, float degrees) {
  const float sin = std::sin(degrees * kDegreesToRadians);
  const float cos = std::cos(degrees * kDegreesToRadians);
  return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

void LookAt2D(Object& object, const Object& target, float rotSpeed) {
  const Quat wanted = LookRotation(kForward, target.Position() - object.Position());
  const float angle = AngleBetween(object.Rotation(), wanted);
  // A speed of 5 with 20 degrees to go gives a Slerp share of 0.25.
  object.SetRotation(angle == 0 ? wanted : Slerp(object.Rotation(), wanted, rotSpeed / angle));
}

void LookAt2D(RigidBody2D& body, const Object& target) {
  body.MoveRotation(LookAt2D_Angle(body.Owner(), target.Position()));
}

void LookRotation2D(Object& object, Vec3 direction) {
  object.SetEuler({0, 0, ToEuler(LookRotation(direction, kForward)).z});
}

float LookAt2D_Angle(const Object& object, Vec2 point) {
  const Vec2 way = point - Vec2(object.Position());
  return glm::length(way) < kSamePlace ? 0 : std::atan2(way.y, way.x) * kRadiansToDegrees;
}

float LookAt2D_Angle(const RigidBody2D& body, const Object& target) {
  return ToEuler(LookRotation(target.Position() - body.Owner().Position(), UpOf(body.Owner()))).z;
}

float AngleToLookAt(const Object& object, const Object& target) {
  const Vec3 way = (target.Position() - object.Position()) * Vec3(1, 0, 1);
  return AngleBetween(object.Rotation(), LookRotation(way, UpOf(object)));
}

void Translate(RigidBody2D& body, Vec2 move) { body.MovePosition(body.Position() + move); }

void SetActive(Object& object, bool state, float delay) {
  Routines::ActionDelayed({&object, [&object, state] { object.SetActive(state); }}, delay);
}

std::string ToStringFormatted(TimeSpan span) {
  std::string text;
  if (span.Hours() > 0) text += fmt::format("{}:", span.Hours());
  // Minutes of 0 are written when there are hours; otherwise 1 h 0 min 7 s would read 1:7.
  if (span.Hours() != 0 || span.Minutes() != 0) text += fmt::format("{}:", span.Minutes());
  return text + std::to_string(span.Seconds());
}

Color Inverted(Color color) { return {1 - color.r, 1 - color.g, 1 - color.b, 1}; }

Color InvertedBW(Color color) {
  // Green weighs most: pure green gives 0.58 and so black, pure red 0.33 and so white. Alpha plays
  // no part.
  return (color.r + 1.75f * color.g + 0.75f * color.b) * 0.333f > 0.5f ? kBlack : kWhite;
}

}  // namespace HvKit::Extentions::MotionExt
