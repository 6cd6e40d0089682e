#pragma once

#include "base/math.h"

namespace BriskoSDK {

/// Tells whether the device has moved between two readings of its sensors.
class AGyroDetection {
 public:
  /// How far each reading must change to count as motion.
  struct GyroThresholdData {
    float ThresholdAccel = 0.12f;
    float ThresholdGrav = 0.06f;
    float ThresholdRot = 0.18f;
    float ThresholdIAccel = 0.35f;
  };

  virtual ~AGyroDetection() = default;

  virtual void Initialize(const GyroThresholdData& thresholds) = 0;
  virtual void ReadSensors() = 0;
  virtual void Cleanup() = 0;
  virtual bool CanReadSensors() const { return true; }

  /// Takes the current readings. A sensor that fails leaves them as they were.
  void UpdateReadings();
  /// A sensor whose previous reading is zero never counts.
  bool HasMotionDetected() const;
  bool HasPreviousReadings() const;
  void SavePreviousReadings();

  GyroThresholdData ThresholdData;
  bool IsEnabled = false;
  /// Without gravity.
  hx::Vec3 Accel{0};
  hx::Vec3 Grav{0};
  hx::Vec3 RotRate{0};
  /// The raw accelerometer.
  hx::Vec3 IAccel{0};

 private:
  hx::Vec3 _accelPrev{0};
  hx::Vec3 _gravPrev{0};
  hx::Vec3 _rotPrev{0};
  hx::Vec3 _iaccelPrev{0};
};

/// Reads the phone's gyroscope and accelerometer. Without a gyroscope it never sees motion.
class LegacyGyroDetection final : public AGyroDetection {
 public:
  void Initialize(const GyroThresholdData& thresholds) override;
  void ReadSensors() override;
  void Cleanup() override;
  bool CanReadSensors() const override;
};

}  // namespace BriskoSDK
