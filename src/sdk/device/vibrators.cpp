#include "sdk/device/vibrators.h"

#include <array>

#include "base/log.h"
#include "base/numbers.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/vibrator.h"

namespace BriskoSDK::Vibrations {

struct VibratorAndroid::Pulse {
  int64_t milliseconds;
  int amplitude;
};

namespace {

constexpr int kFirstLevelWithAmplitudes = 26;
constexpr int kPlayOnce = -1;

platform::Vibrator& Motor() { return platform::Get<platform::Vibrator>(); }

}  // namespace

// The description reads like "Android OS 13 / API-33 (build)".
VibratorAndroid::VibratorAndroid() {
  const auto* device = platform::Find<platform::Device>();
  if (!device) return;
  const std::string& description = device->Facts().systemDescription;
  const size_t dash = description.find('-');
  if (dash != std::string::npos) _sdkVersion = hx::ParseInt(description.substr(dash + 1, 3));
}

void VibratorAndroid::Haptic(HapticTypes type) {
  constexpr Pulse kLight{20, 40};
  constexpr Pulse kMedium{40, 120};
  constexpr Pulse kHeavy{80, 255};
  constexpr int64_t kShortGap = 20;
  constexpr int64_t kLongGap = 60;

  if (!_sdkVersion) return;
  switch (type) {
    case HapticTypes::Selection:
    case HapticTypes::LightImpact: return OneShot(kLight);
    case HapticTypes::MediumImpact: return OneShot(kMedium);
    case HapticTypes::HeavyImpact: return OneShot(kHeavy);
    case HapticTypes::Success: return Waveform({kLight, kHeavy}, kShortGap);
    case HapticTypes::Warning: return Waveform({kHeavy, kMedium}, kShortGap);
    case HapticTypes::Failure: return Waveform({kMedium, kMedium, kHeavy, kLight}, kShortGap);
    case HapticTypes::Notice: return Waveform({kLight, kMedium}, kLongGap);
  }
}

void VibratorAndroid::OneShot(const Pulse& pulse) const {
  if (*_sdkVersion < kFirstLevelWithAmplitudes) return Motor().Vibrate(pulse.milliseconds);
  Motor().VibrateOneShot(pulse.milliseconds, pulse.amplitude);
}

void VibratorAndroid::Waveform(const std::vector<Pulse>& pulses, int64_t gap) const {
  std::vector<int64_t> pattern;
  std::vector<int> amplitudes;
  for (const Pulse& pulse : pulses) {
    pattern.insert(pattern.end(), {pattern.empty() ? 0 : gap, pulse.milliseconds});
    amplitudes.insert(amplitudes.end(), {0, pulse.amplitude});
  }
  if (*_sdkVersion < kFirstLevelWithAmplitudes) amplitudes.clear();
  Motor().VibrateWaveform(pattern, amplitudes, kPlayOnce);
}

void VibratorAndroid::Vibrate(int64_t milliseconds) { Motor().Vibrate(milliseconds); }

void VibratorAndroid::Cancel() { Motor().Cancel(); }

void VibratorDummy::Haptic(HapticTypes type) {
  constexpr std::array kNames{"Selection",   "Success",      "Warning",     "Failure",
                              "LightImpact", "MediumImpact", "HeavyImpact", "Notice"};
  const auto index = static_cast<size_t>(type);
  if (index < kNames.size()) hx::Log::Info("Bzzzzt! Bzzzzt! Bzzzzt! (as {} type)", kNames[index]);
}

void VibratorDummy::Vibrate(int64_t milliseconds) {
  hx::Log::Info("Bzzzzt! (for {} ms)", milliseconds);
}

void VibratorDummy::Cancel() { hx::Log::Info("Vibration canceled"); }

}  // namespace BriskoSDK::Vibrations
