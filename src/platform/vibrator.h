#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// The vibration motor. Amplitudes run from 0 to 255 and need API level 26.
class Vibrator {
 public:
  virtual ~Vibrator() = default;

  virtual void Vibrate(int64_t milliseconds) = 0;
  virtual void VibrateOneShot(int64_t milliseconds, int amplitude) = 0;
  /// `pattern` alternates off and on times; `amplitudes` may be empty; `repeat` -1 plays it once.
  virtual void VibrateWaveform(const std::vector<int64_t>& pattern,
                               const std::vector<int>& amplitudes, int repeat) = 0;
  virtual void Cancel() = 0;
};

}  // namespace platform
