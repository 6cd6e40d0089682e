#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace hx {

inline constexpr int kSampleRate = 48000;

/// One instrument of a sound: a struck tone or a burst of noise, played once for each note.
struct SoundLayer {
  /// "sine", "mallet", "bell", "glass" or "brass"; or "noise", for which a note is the centre of
  /// its band.
  std::string timbre = "sine";
  /// MIDI numbers (69 is 440 Hz, 12 more is an octave), with 0 for a rest.
  std::vector<float> notes;
  /// In seconds: when the first note starts, the time to the next, and each one's rise and length.
  float start = 0;
  float step = 0;
  float attack = 0.003f;
  float length = 0.2f;
  /// How many semitones each note glides in its length.
  float slide = 0;
  float gain = 1;

  void Fields(FieldList& field) {
    field("timbre", timbre)("notes", notes)("start", start)("step", step)("attack", attack);
    field("length", length)("slide", slide)("gain", gain);
  }
};

/// A file of assets/sounds.
struct SoundRecipe {
  /// The level that the loudest sample is brought to.
  float peak = 0.5f;
  std::vector<SoundLayer> layers;

  void Fields(FieldList& field) { field("peak", peak)("layers", layers); }

  /// Throws `JsonError` for anything that cannot be synthesised.
  static SoundRecipe Parse(std::string_view json);
  float Length() const;
};

/// Mono at `kSampleRate`, and the same every time.
std::vector<float> Synthesise(const SoundRecipe& recipe);

}  // namespace hx
