/*
 * Synthesizes motion readings from the clock and the configured state. Enabling or disabling the
 * gyroscope flips a flag, which decides whether a reading carries every field or the acceleration
 * alone.
 */
#include "standin/phone/motion_sensors.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/time.h"

namespace standin {

using namespace hx;

void MotionSensors::EnableGyroscope(float updateIntervalSeconds) {
  Record("EnableGyroscope", {{"updateIntervalSeconds", updateIntervalSeconds}});
  // The call is recorded before it throws, and a failure leaves the flag as it was.
  if (options.fail) throw std::runtime_error(*options.fail);
  _isEnabled = true;
}

void MotionSensors::DisableGyroscope() {
  Record("DisableGyroscope");
  _isEnabled = false;
}

platform::MotionReading MotionSensors::Read() const {
  if (!HasGyroscope()) return {};
  Vec3 shake;
  if (options.state == "moving") {
    // A new, quite different reading twice a second, whatever the frame rate.
    const double beat = std::floor(Time::Real() * 2);
    shake = 0.5f * Vec3(std::sin(beat * 2.4), std::cos(beat * 2.4), std::sin(beat * 1.3));
  }
  // Tilts gravity by 0.3 of the shake and rescales it to length 1. The sum is never zero: each
  // shake component is at most 0.5, so z stays at or below -0.85.
  const Vec3 gravity = glm::normalize(Vec3(0, 0, -1) + 0.3f * shake);
  if (!_isEnabled) return {.acceleration = gravity + shake};
  return {.userAcceleration = shake,
          .gravity = gravity,
          .rotationRate = 2.0f * shake,
          .acceleration = gravity + shake};
}

}  // namespace standin
