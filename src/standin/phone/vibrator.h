/*
 * Implements the vibrator interface by passing each call and its arguments to the record, driving
 * no hardware. It keeps no state of its own, so cancelling is just one more record.
 */
#pragma once

#include "platform/vibrator.h"
#include "standin/common/stand_in.h"

namespace standin {

/// A motor that only records what it is asked.
class Vibrator final : public StandInWith<>, public platform::Vibrator {
 public:
  void Vibrate(int64_t milliseconds) override {
    Record("Vibrate", {{"milliseconds", milliseconds}});
  }
  void VibrateOneShot(int64_t milliseconds, int amplitude) override {
    Record("VibrateOneShot", {{"milliseconds", milliseconds}, {"amplitude", amplitude}});
  }
  void VibrateWaveform(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes,
                       int repeat) override {
    // Nothing is checked here: a pattern and amplitudes of different lengths are recorded as
    // given.
    Record("VibrateWaveform", {{"pattern", hx::ToJson(pattern)},
                               {"amplitudes", hx::ToJson(amplitudes)},
                               {"repeat", repeat}});
  }
  void Cancel() override { Record("Cancel"); }
};

}  // namespace standin
