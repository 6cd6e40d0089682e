#pragma once

#include "sdk/core/bk_meta_component.h"

namespace BriskoSDK {

class SFXHandler;

/// The sounds of the kit's screens.
enum class SFXType { None, ButtonClick, Notification };

/// Plays the kit's sounds. These do nothing unless the component is running.
class SFXEvent final : public BKMetaComponentConfig {
 public:
  hx::Ref<SFXHandler> GetHandler() const;

  void PlaySFX(SFXType type) const;
  void PlaySFX(SFXType type, float volume, float pitch) const;
  void SetSFXEnabled(bool isEnabled) const;
};

}  // namespace BriskoSDK
