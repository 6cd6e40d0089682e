#include "sdk/device/vibration_event.h"

namespace BriskoSDK {

hx::Ref<VibrationHandler> VibrationEvent::GetHandler() const {
  return handler.As<VibrationHandler>();
}

bool VibrationEvent::IsRunning() const { return GetHandler() && enabled; }

void VibrationEvent::Vibrate(int64_t milliseconds) const {
  if (IsRunning()) GetHandler()->Vibrate(milliseconds);
}

void VibrationEvent::Haptic(Vibrations::HapticTypes type) const {
  if (IsRunning()) GetHandler()->Haptic(type);
}

void VibrationEvent::Cancel() const {
  if (const auto live = GetHandler()) live->Cancel();
}

}  // namespace BriskoSDK
