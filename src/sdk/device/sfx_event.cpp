#include "sdk/device/sfx_event.h"

#include "sdk/device/sfx_handler.h"

namespace BriskoSDK {

hx::Ref<SFXHandler> SFXEvent::GetHandler() const { return handler.As<SFXHandler>(); }

void SFXEvent::PlaySFX(SFXType type) const {
  if (const auto live = GetHandler()) live->PlaySFX(type);
}

void SFXEvent::PlaySFX(SFXType type, float volume, float pitch) const {
  if (const auto live = GetHandler()) live->PlaySFX(type, volume, pitch);
}

void SFXEvent::SetSFXEnabled(bool isEnabled) const {
  if (const auto live = GetHandler()) live->SetSFXEnabled(isEnabled);
}

}  // namespace BriskoSDK
