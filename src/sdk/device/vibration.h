#pragma once

#include <cstdint>
#include <memory>

#include "base/callback.h"

namespace BriskoSDK::Vibrations {

/// The feels that a vibration can have.
enum class HapticTypes {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  Notice,
};

/// One platform's way to vibrate.
class IVibrator {
 public:
  virtual ~IVibrator() = default;
  virtual void Haptic(HapticTypes type) = 0;
  virtual void Vibrate(int64_t milliseconds) = 0;
  virtual void Cancel() = 0;
};

/// The device's vibrator, or a logging one where there is none.
class Vibration {
 public:
  Vibration();
  static Vibration& Instance();

  /// Optional. While it answers false, no vibration starts.
  hx::Predicate isAllowed;

  static void Vibrate(int64_t milliseconds) { Instance().HvVibrate(milliseconds); }
  static void Haptic(HapticTypes type) { Instance().HvHaptic(type); }
  static void Cancel() { Instance().HvCancel(); }

  void HvVibrate(int64_t milliseconds);
  void HvHaptic(HapticTypes type);
  void HvCancel() { _v->Cancel(); }

 private:
  std::unique_ptr<IVibrator> _v;
};

}  // namespace BriskoSDK::Vibrations
