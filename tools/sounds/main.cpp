// Writes a sound of assets/sounds as a WAV file, to listen to or measure while editing its recipe:
//
//     helix-sounds splash splash.wav

#include <cmath>
#include <fstream>

#include "base/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/synthesis.h"
#include "engine/scene/engine.h"

namespace {

/// 16-bit mono.
void WriteWav(std::ostream& file, const std::vector<float>& samples) {
  const auto put = [&file](size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> (8 * i)));
  };
  const size_t dataBytes = samples.size() * 2;
  file << "RIFF";
  put(36 + dataBytes, 4);
  file << "WAVEfmt ";
  put(16, 4);  // the size of this chunk
  put(1, 2);   // PCM
  put(1, 2);   // channels
  put(hx::kSampleRate, 4);
  put(hx::kSampleRate * 2, 4);  // bytes a second
  put(2, 2);                    // bytes a sample
  put(16, 2);                   // bits a sample
  file << "data";
  put(dataBytes, 4);
  for (const float sample : samples) put(std::lround(sample * INT16_MAX), 2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    hx::Log::Error("usage: helix-sounds NAME FILE.wav");
    return 2;
  }
  const hx::Engine engine;
  const auto samples = hx::AudioClip::Load(argv[1]).Samples();
  if (samples->empty()) return 1;
  std::ofstream file(argv[2], std::ios::binary);
  WriteWav(file, *samples);
  if (file.flush()) return 0;
  hx::Log::Error("cannot write {}", argv[2]);
  return 1;
}
