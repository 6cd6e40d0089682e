#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace hx {

/// Adds up what is playing. The frame thread steers it, and the device's thread draws from it.
class Mixer {
 public:
  struct Controls {
    float gain = 1;
    /// 0 holds the channel at its place.
    float speed = 1;
    bool loop = false;
  };

  void Start(uint64_t id, std::shared_ptr<const std::vector<float>> samples, Controls controls);
  void Steer(uint64_t id, Controls controls);
  /// Fades the channel out over the next buffer, since a sudden end would click.
  void Stop(uint64_t id);

  /// Fills `out` with mono samples that never leave -1..1.
  void Mix(std::span<float> out);

 private:
  struct Channel {
    uint64_t id;
    std::shared_ptr<const std::vector<float>> samples;
    Controls controls;
    /// Follows the controls within one buffer.
    float gain;
    double position = 0;
    bool isEnding = false;
  };

  static void AddChannel(Channel& channel, std::span<float> out);

  std::mutex _lock;
  std::vector<Channel> _channels;
};

}  // namespace hx
