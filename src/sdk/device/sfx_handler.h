#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "sdk/device/sfx_event.h"

namespace BriskoSDK {

/// How one of the kit's sounds is played.
struct SFXConfigItem {
  SFXType sfxType = SFXType::None;
  hx::Ref<hx::AudioClip> audioClip;
  float volume = 1;
  float pitch = 1;
};

/// The kit's sound table.
class SFXConfig final : public hx::Asset {
 public:
  std::vector<SFXConfigItem> sfxConfigItems;

  /// Null when the table has none.
  const SFXConfigItem* GetSFXConfigItem(SFXType type) const;
};

/// Plays the table's sounds on a pool of sources, which grows to the most that sound at once.
class SFXHandler final : public BKMetaComponent<SFXEvent> {
 public:
  hx::Ref<SFXConfig> _sfxConfig;

  void Initialize() override { OnInitializationSuccess(); }

  void PlaySFX(SFXType type);
  void PlaySFX(SFXType type, float volume, float pitch);
  /// Disabling also stops what is playing.
  void SetSFXEnabled(bool isEnabled);

 private:
  const SFXConfigItem* ItemOrError(SFXType type) const;
  void PlaySFXInternal(hx::Ref<hx::AudioClip> clip, float volume, float pitch);
  hx::AudioSource& FreeSource();

  std::vector<hx::Ref<hx::AudioSource>> _audioSources;
  bool _isSoundOn = true;
};

}  // namespace BriskoSDK
