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

}  // namespace BriskoSDK::Vibrations
