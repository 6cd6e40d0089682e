#pragma once

#include <string>
#include <typeinfo>

#include "base/color.h"
#include "base/date_time.h"
#include "base/log.h"
#include "base/type_name.h"
#include "engine/physics/rigid_body_2d.h"

/// Helpers for motion in a plane and for colours. Angles are in degrees.
namespace HvKit::Extentions::MotionExt {

hx::Vec2 Rotate(hx::Vec2 vector, float degrees);

/// Turns the object's up axis towards the target, by at most `rotSpeed` degrees.
void LookAt2D(hx::Object& object, const hx::Object& target, float rotSpeed);
/// Turns the body's right axis to the target.
void LookAt2D(hx::RigidBody2D& body, const hx::Object& target);
/// Keeps of the look rotation along `direction` only the turn in the plane of the screen.
void LookRotation2D(hx::Object& object, hx::Vec3 direction);
/// The direction of the point, counted from the x axis; 0 when the object is on it.
float LookAt2D_Angle(const hx::Object& object, hx::Vec2 point);
float LookAt2D_Angle(const hx::RigidBody2D& body, const hx::Object& target);
/// How far the object would have to turn to face the target on the ground plane.
float AngleToLookAt(const hx::Object& object, const hx::Object& target);
void Translate(hx::RigidBody2D& body, hx::Vec2 move);

/// After `delay` seconds of game time, unless the object is gone by then.
void SetActive(hx::Object& object, bool state, float delay);

/// "1:0:7", "1:5" or "7": no leading zeros, and no leading parts that are 0.
std::string ToStringFormatted(hx::TimeSpan span);

hx::Color Inverted(hx::Color color);
/// Black for a light colour, white for a dark one.
hx::Color InvertedBW(hx::Color color);

/// Copies `source` into `target` if it is exactly a `T`, and logs an error if not.
template <class Source, class T>
void CopyConvertedTo(const Source& source, T& target) {
  if constexpr (std::is_base_of_v<Source, T> || std::is_same_v<Source, T>) {
    if (typeid(source) == typeid(T)) {
      target = static_cast<const T&>(source);
      return;
    }
  }
  hx::Log::Error("Settings type is invalid! (Need {})", hx::TypeName<T>());
}

}  // namespace HvKit::Extentions::MotionExt
