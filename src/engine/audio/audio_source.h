#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace hx {

/// Plays clips, in real time. It falls silent when it is disabled, and stands still while the app
/// is paused unless it is on an overlay. Its state is the same with or without a sound device.
class AudioSource final : public Component {
 public:
  Ref<AudioClip> clip;
  /// From 0 to 1. Changes to this and to the pitch also reach what is playing.
  float volume = 1;
  /// The speed: 2 is an octave higher and half as long.
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;

  /// Plays `clip` from its start, in place of an earlier `Play`.
  void Play();
  /// Plays a clip once, over whatever else this source is playing.
  void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);
  void Stop();
  /// Holds what is playing at its place, or lets it go on. `Play` and `Stop` end the hold.
  void SetPaused(bool paused) { _isPaused = paused; }
  bool IsPaused() const { return _isPaused; }
  /// One-shots count; false while held.
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  bool _isPaused = false;
};

}  // namespace hx
