/*
 * Keeps a list of voices that advances on real time with or without a device, and passes starts,
 * stops and changes on to the device's mixer under the same ids. BeginFrame moves each voice on by
 * the controls that held since the last frame and drops those that have ended. SteerMixer then
 * takes fresh controls from the sources, at the end of the frame and when the pause changes.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace hx {
namespace {

constexpr size_t kRecentPlays = 256;
constexpr float kHighestPitch = 4;

}  // namespace

void AudioSystem::OpenDevice() {
  try {
    if (!_device) _device.emplace();
  } catch (const std::runtime_error& error) {
    Log::Warning("No sound device ({}); the game runs silently", error.what());
  }
}

void AudioSystem::Start(const AudioSource& source, AudioClip& clip,
                        std::optional<float> oneShotVolume) {
  Voice& voice = _voices.emplace_back(Voice{++_lastId, &source, oneShotVolume, clip.Length()});
  voice.controls = ControlsOf(voice);
  if (_device) _device->mixer.Start(voice.id, clip.Samples(), voice.controls);

  if (_recentPlays.size() == kRecentPlays) _recentPlays.erase(_recentPlays.begin());
  // The pitch is recorded as set, without the cap that ControlsOf puts on the speed.
  _recentPlays.push_back({clip.AssetName(), voice.controls.gain, source.pitch});
}

void AudioSystem::Stop(const AudioSource& source, bool includeOneShots) {
  std::erase_if(_voices, [&](const Voice& voice) {
    // This asks whether a one-shot volume is present, not what it is, so a one-shot at volume 0
    // still counts as one.
    const bool stops = voice.source == &source && (includeOneShots || !voice.oneShotVolume);
    if (stops && _device) _device->mixer.Stop(voice.id);
    return stops;
  });
}

bool AudioSystem::IsSounding(const AudioSource& source) const {
  return std::ranges::count(_voices, &source, &Voice::source) > 0;
}

void AudioSystem::BeginFrame() {
  const auto seconds = static_cast<float>(Time::Real() - std::exchange(_lastFrameAt, Time::Real()));
  for (Voice& voice : _voices) {
    // A 3 s loop at 2.9 s and speed 2 reaches 3.1 s after a frame of 0.1 s, and fmod puts it at
    // 0.1 s. A clip of no length skips the fmod, which would give NaN, and is dropped below even
    // if it loops.
    voice.played += seconds * voice.controls.speed;
    if (voice.controls.loop && voice.length > 0)
      voice.played = std::fmod(voice.played, voice.length);
  }
  // The device runs a little behind, and is left to reach the end by itself.
  std::erase_if(_voices, [](const Voice& voice) { return voice.played >= voice.length; });
}

// A hold is expressed as a speed of 0. A pitch that is 0, negative or NaN ends there too, because
// the test is a negated comparison.
Mixer::Controls AudioSystem::ControlsOf(const Voice& voice) const {
  const AudioSource& source = *voice.source;
  const bool isHeld =
      source.IsPaused() || (Engine::Current().IsPaused() && !source.Owner().IsOverlay());
  // The clamp comes before the master volume: a volume of 0.8 with a one-shot scale of 2 counts as
  // 1, and a master volume of 0.5 then makes it 0.5.
  return {.gain = Clamp01(source.volume * voice.oneShotVolume.value_or(1)) * masterVolume,
          .speed = isHeld || !(source.pitch > 0) ? 0 : std::min(source.pitch, kHighestPitch),
          .loop = source.loop && !voice.oneShotVolume};
}

void AudioSystem::SteerMixer() {
  for (Voice& voice : _voices) {
    voice.controls = ControlsOf(voice);
    if (_device) _device->mixer.Steer(voice.id, voice.controls);
  }
}

void Audio::OpenDevice() { Engine::Use<AudioSystem>().OpenDevice(); }
float Audio::MasterVolume() { return Engine::Use<AudioSystem>().masterVolume; }
void Audio::SetMasterVolume(float volume) {
  Engine::Use<AudioSystem>().masterVolume = Clamp01(volume);
}
const std::vector<Audio::Play>& Audio::RecentPlays() {
  return Engine::Use<AudioSystem>().RecentPlays();
}

int Audio::CountPlays(std::string_view clip) {
  return static_cast<int>(std::ranges::count(RecentPlays(), clip, &Play::clip));
}

}  // namespace hx
