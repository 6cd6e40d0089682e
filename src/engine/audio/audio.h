#pragma once

#include <string>
#include <vector>

/// The run's sound as a whole. It is silent until a host opens the device.
namespace hx::Audio {

/// Call it before clips are loaded. Without a device it logs a warning and the run stays silent.
void OpenDevice();

float MasterVolume();
/// From 0 to 1.
void SetMasterVolume(float volume);

/// One start of a clip.
struct Play {
  std::string clip;
  /// The master volume is included.
  float volume = 1;
  float pitch = 1;
};

/// The latest few hundred starts, oldest first, whether or not they could be heard.
const std::vector<Play>& RecentPlays();
/// How many of those were of this clip.
int CountPlays(std::string_view clip);

}  // namespace hx::Audio
