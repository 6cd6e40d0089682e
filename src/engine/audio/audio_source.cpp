/*
 * Forwards to the shared AudioSystem, which keeps the voices, while the source holds just its
 * settings and whether it is paused.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/engine.h"

namespace hx {

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  _isPaused = false;
  AudioSystem& system = Engine::Use<AudioSystem>();
  // The source's earlier voice has to go first, or both would be heard at once.
  system.Stop(*this, /*includeOneShots=*/false);
  system.Start(*this, *clip, std::nullopt);
}

// This does not end a hold, so a one-shot started while held waits at its beginning.
void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
  if (oneShot && IsActiveAndEnabled())
    Engine::Use<AudioSystem>().Start(*this, *oneShot, volumeScale);
}

void AudioSource::Stop() {
  _isPaused = false;
  Engine::Use<AudioSystem>().Stop(*this, /*includeOneShots=*/true);
}

bool AudioSource::IsPlaying() const {
  return !_isPaused && Engine::Use<AudioSystem>().IsSounding(*this);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace hx
