#pragma once

#include <cstdint>

#include "engine/audio/mixer.h"

namespace hx {

/// The system's sound output, playing its mixer for as long as it exists.
class SoundDevice {
 public:
  /// Throws `std::runtime_error` when there is none.
  SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  Mixer mixer;

 private:
  uint32_t _id = 0;
};

}  // namespace hx
