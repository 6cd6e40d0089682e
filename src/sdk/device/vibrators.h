#pragma once

#include <optional>
#include <vector>

#include "sdk/device/vibration.h"

namespace BriskoSDK::Vibrations {

/// Plays the haptic patterns on the phone's motor, with amplitudes where the system has them.
class VibratorAndroid final : public IVibrator {
 public:
  VibratorAndroid();

  void Haptic(HapticTypes type) override;
  void Vibrate(int64_t milliseconds) override;
  void Cancel() override;

 private:
  struct Pulse;
  void OneShot(const Pulse& pulse) const;
  void Waveform(const std::vector<Pulse>& pulses, int64_t gap) const;

  /// Nothing when the system's description does not tell; then no pattern is played.
  std::optional<int> _sdkVersion;
};

/// Only logs, for a device without a motor.
class VibratorDummy final : public IVibrator {
 public:
  void Haptic(HapticTypes type) override;
  void Vibrate(int64_t milliseconds) override;
  void Cancel() override;
};

}  // namespace BriskoSDK::Vibrations
