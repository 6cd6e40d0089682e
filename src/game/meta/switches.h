#pragma once

#include <string_view>

#include "engine/audio/audio.h"
#include "engine/storage/stored.h"

/// The Sound and Vibration switches of the settings box, as they are stored.
namespace Switches {

inline constexpr std::string_view kSoundKey = "soundsOn";
inline constexpr std::string_view kVibrationKey = "vibrateOn";

inline bool IsOn(std::string_view key) { return hx::Stored::GetInt(key, 1) == 1; }

/// Sets the master volume by the Sound switch.
inline void ApplyVolume() { hx::Audio::SetMasterVolume(IsOn(kSoundKey) ? 1 : 0); }

}  // namespace Switches
