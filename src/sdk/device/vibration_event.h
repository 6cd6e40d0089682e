#pragma once

#include "sdk/core/bk_meta_component.h"
#include "sdk/device/vibration.h"

namespace BriskoSDK {

class VibrationHandler;

/// Vibration behind a remote switch: these do nothing unless the component is running.
class VibrationEvent final : public BKMetaComponentConfig {
 public:
  hx::Ref<VibrationHandler> GetHandler() const;

  void Vibrate(int64_t milliseconds) const;
  void Haptic(Vibrations::HapticTypes type) const;
  /// Also when the component has been switched off since it started.
  void Cancel() const;

 private:
  bool IsRunning() const;
};

/// Passes vibrations on to the device.
class VibrationHandler final : public BKMetaComponent<VibrationEvent> {
 public:
  void Initialize() override { OnInitializationSuccess(); }

  void Vibrate(int64_t milliseconds) { Vibrations::Vibration::Vibrate(milliseconds); }
  void Haptic(Vibrations::HapticTypes type) { Vibrations::Vibration::Haptic(type); }
  void Cancel() { Vibrations::Vibration::Cancel(); }
};

}  // namespace BriskoSDK
