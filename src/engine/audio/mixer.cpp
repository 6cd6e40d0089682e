/*
 * Sums the channels into each buffer that the device asks for. Start, Steer and Stop only edit the
 * channel list, under the lock that Mix also holds while it reads it. Gains move in a straight
 * line across a buffer, so a stop, a hold or a change of volume makes no jump.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "base/math.h"

namespace hx {
namespace {

/// Leaves quiet samples alone and bends loud ones towards 1, so that many sounds at once do not
/// clip.
float Limit(float sample) {
  constexpr float kKnee = 0.75f;
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  // An input of 1 is 0.25 past the knee and gives 0.75 + 0.25 * tanh(1), about 0.94. The slope at
  // the knee is 1, so the curve has no corner there.
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::Start(uint64_t id, std::shared_ptr<const std::vector<float>> samples,
                  Controls controls) {
  // AddChannel takes an index modulo the sample count, so an empty clip must not become a channel.
  if (samples->empty()) return;
  const std::lock_guard lock(_lock);
  _channels.push_back({id, std::move(samples), controls, controls.gain});
}

void Mixer::Steer(uint64_t id, Controls controls) {
  const std::lock_guard lock(_lock);
  const auto channel = std::ranges::find(_channels, id, &Channel::id);
  // The channel may have reached its end and been erased already, so an unknown id is ignored.
  if (channel != _channels.end()) channel->controls = controls;
}

void Mixer::Stop(uint64_t id) {
  const std::lock_guard lock(_lock);
  const auto channel = std::ranges::find(_channels, id, &Channel::id);
  if (channel != _channels.end()) channel->isEnding = true;
}

void Mixer::Mix(std::span<float> out) {
  std::ranges::fill(out, 0.0f);
  const std::lock_guard lock(_lock);
  for (Channel& channel : _channels) AddChannel(channel, out);
  // Comes after the mixing, which has just faded these channels out or found their end.
  std::erase_if(_channels, [](const Channel& channel) { return channel.isEnding; });
  std::ranges::transform(out, out.begin(), Limit);
}

void Mixer::AddChannel(Channel& channel, std::span<float> out) {
  const std::vector<float>& samples = *channel.samples;
  const auto length = static_cast<double>(samples.size());
  // A hold fades to 0 as well, while its position stands still, so it later goes on from the same
  // place.
  const float target = channel.isEnding || channel.controls.speed <= 0 ? 0 : channel.controls.gain;
  const float gainStep = (target - channel.gain) / static_cast<float>(out.size());
  for (float& sum : out) {
    if (channel.position >= length) {
      channel.isEnding |= !channel.controls.loop;
      if (channel.isEnding) return;
      // Keeps the part beyond the end: with 100 samples, position 100.5 becomes 0.5, and the loop
      // stays in time.
      channel.position = std::fmod(channel.position, length);
    }
    const auto index = static_cast<size_t>(channel.position);
    const auto fraction = static_cast<float>(channel.position - static_cast<double>(index));
    channel.gain += gainStep;
    sum += channel.gain * Lerp(samples[index], samples[(index + 1) % samples.size()], fraction);
    channel.position += channel.controls.speed;
  }
  // Sets the exact target, so that rounding in the steps does not build up from buffer to buffer.
  channel.gain = target;
}

}  // namespace hx
