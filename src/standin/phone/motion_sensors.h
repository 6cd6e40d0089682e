#pragma once

#include "platform/motion_sensors.h"
#include "standin/common/stand_in.h"

namespace standin {

struct MotionOptions {
  /// "moving" is a phone in a hand, "still" one on a table, "absent" one without the sensors. It
  /// moves by default, so that a person with a mouse is not taken for a robot.
  std::string state = "moving";
  /// Makes `EnableGyroscope` throw with this message.
  std::optional<std::string> fail;

  void Fields(hx::FieldList& field) { field("state", state)("fail", fail); }
  void Check() const { RequireOneOf("state", state, {"moving", "still", "absent"}); }
};

/// Simulated motion sensors.
class MotionSensors final : public StandInWith<MotionOptions>, public platform::MotionSensors {
 public:
  bool HasGyroscope() const override { return options.state != "absent"; }
  void EnableGyroscope(float updateIntervalSeconds) override;
  void DisableGyroscope() override;
  bool IsGyroscopeEnabled() const override { return _isEnabled && HasGyroscope(); }
  platform::MotionReading Read() const override;

 private:
  bool _isEnabled = false;
};

}  // namespace standin
