#include "sdk/device/vibration.h"

#include "platform/services.h"
#include "platform/vibrator.h"
#include "sdk/device/vibrators.h"

namespace BriskoSDK::Vibrations {

Vibration::Vibration() {
  if (platform::Find<platform::Vibrator>()) {
    _v = std::make_unique<VibratorAndroid>();
  } else {
    _v = std::make_unique<VibratorDummy>();
  }
}

Vibration& Vibration::Instance() { return hx::Engine::Use<Vibration>(); }

void Vibration::HvVibrate(int64_t milliseconds) {
  if (!isAllowed || isAllowed()) _v->Vibrate(milliseconds);
}

void Vibration::HvHaptic(HapticTypes type) {
  if (!isAllowed || isAllowed()) _v->Haptic(type);
}

}  // namespace BriskoSDK::Vibrations
