#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/system.h"

namespace hx {

/// Keeps what the sources are playing on the frame's clock, and has the device, if any, follow.
class AudioSystem final : public System {
 public:
  void OpenDevice();
  bool HasDevice() const { return _device.has_value(); }

  /// With a `oneShotVolume` the clip plays once, beside the source's own.
  void Start(const AudioSource& source, AudioClip& clip, std::optional<float> oneShotVolume);
  void Stop(const AudioSource& source, bool includeOneShots);
  bool IsSounding(const AudioSource& source) const;
  const std::vector<Audio::Play>& RecentPlays() const { return _recentPlays; }

  void BeginFrame() override;
  void EndFrame() override { SteerMixer(); }
  void OnPause(bool) override { SteerMixer(); }

  float masterVolume = 1;

 private:
  struct Voice {
    uint64_t id;
    /// A source stops its voices before it goes.
    const AudioSource* source;
    std::optional<float> oneShotVolume;
    float length;
    float played = 0;
    /// As of the end of the last frame, which is what has held since.
    Mixer::Controls controls;
  };

  Mixer::Controls ControlsOf(const Voice& voice) const;
  void SteerMixer();

  std::optional<SoundDevice> _device;
  std::vector<Voice> _voices;
  std::vector<Audio::Play> _recentPlays;
  uint64_t _lastId = 0;
  double _lastFrameAt = Time::Real();
};

}  // namespace hx
