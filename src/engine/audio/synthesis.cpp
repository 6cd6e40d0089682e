/*
 * Renders a recipe into samples by adding up decaying sine partials and filtered noise. A recipe
 * from a file goes through Parse first, which turns away the unknown timbres and empty note lists
 * that later steps rely on not meeting. Synthesise then sizes the buffer by Length, AddLayer gives
 * each note its stretch of it, and AddNote shapes the note and adds it in. The scaling to the peak
 * comes last, when the loudest sample is known.
 */
#include "engine/audio/synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <span>

#include "base/math.h"

namespace hx {
namespace {

constexpr float kLongestSound = 30;
// Below half of kSampleRate, which is 24000 Hz and beyond which a tone would fold back as a lower
// one.
constexpr float kHighestFrequency = 16000;
/// A note falls by a factor of e this many times in its length.
constexpr float kDecay = 4;

// One sine of a timbre, with its frequency and level relative to those of the note.
struct Partial {
  float ratio = 0;
  float gain = 0;
  /// How much faster than the note it dies away.
  float damping = 1;
};

// Slots left over keep a gain of 0, by which AddLayer skips them.
struct Timbre {
  std::string_view name;
  std::array<Partial, 4> partials;
};

constexpr Timbre kTimbres[] = {
    {"noise", {}},
    {"sine", {{{1, 1, 1}}}},
    {"mallet", {{{1, 1, 1}, {4, 0.25f, 4}, {10, 0.05f, 9}}}},
    {"bell", {{{1, 1, 1}, {2, 0.35f, 1.5f}, {3, 0.12f, 2.5f}, {4.2f, 0.08f, 4}}}},
    {"glass", {{{1, 1, 1}, {2.32f, 0.5f, 1.6f}, {4.25f, 0.25f, 2.5f}}}},
    {"brass", {{{1, 1, 0.5f}, {2, 0.5f, 0.7f}, {3, 0.3f, 1}, {4, 0.15f, 1.4f}}}}};

const Timbre& TimbreOf(const SoundLayer& layer) {
  const auto* found = std::ranges::find(kTimbres, layer.timbre, &Timbre::name);
  if (found == std::end(kTimbres)) throw JsonError("unknown timbre \"" + layer.timbre + "\"");
  return *found;
}

size_t SampleCount(float seconds) { return static_cast<size_t>(seconds * kSampleRate); }

/// Adds `wave`, a function of the frequency in radians per sample, to `out` under the note's
/// envelope. That starts and ends at 0, so nothing clicks.
template <class Wave>
void AddNote(std::span<float> out, const SoundLayer& layer, float note, Partial partial,
             Wave wave) {
  constexpr double kRadiansPerHertz = 2 * kPi / kSampleRate;
  const auto count = static_cast<float>(out.size());
  // These are factors per sample. Over the whole note a slide of 12 doubles the frequency, and at
  // a damping of 1 the level falls to e to the power of -4, about 0.018.
  const double glide = std::exp2(layer.slide / 12.0 / count);
  const float fall = std::exp(-kDecay * partial.damping / count);
  // The default attack of 0.003 s makes 144 samples. The minimum of 1 avoids a division by 0 when
  // there is no attack.
  const float rise = std::max(1.0f, layer.attack * kSampleRate);
  double frequency = 440 * std::exp2((note - 69) / 12) * partial.ratio;
  float level = layer.gain * partial.gain;
  // Note 93 is 1760 Hz, so a partial with a ratio of 10 would lie at 17600 Hz and is left out. One
  // that glides up to the limit stops there.
  for (size_t i = 0; i < out.size() && frequency < kHighestFrequency; ++i) {
    const auto at = static_cast<float>(i);
    // Rises in a straight line, stays at 1 and falls over the last fifth: nine tenths through a
    // note it is 5 * 0.1 = 0.5.
    const float envelope = std::min({1.0f, at / rise, 5 * (1 - at / count)});
    out[i] += level * envelope * wave(static_cast<float>(frequency * kRadiansPerHertz));
    frequency *= glide;
    level *= fall;
  }
}

auto SineWave() {
  return [phase = 0.0f](float radians) mutable {
    // Wrapping keeps the phase small and so precise. The frequency limit keeps a step below 2.1
    // radians, so taking off one turn is enough.
    phase += phase > kPi ? radians - 2 * kPi : radians;
    return std::sin(phase);
  };
}

/// White noise through a state-variable band-pass filter, about as loud at every frequency.
auto NoiseBand(std::minstd_rand& random) {
  return [&random, low = 0.0f, band = 0.0f](float radians) mutable {
    // The cap of 0.9 radians per sample is about 6900 Hz, so noise notes above that share one
    // band.
    const float tuning = std::min(radians, 0.9f);  // the filter is unstable not far above
    // The generator gives 1 to 2^31 - 2, which this maps to about -1 to 1.
    const float white = static_cast<float>(random()) / 0x1p30f - 1;
    low += tuning * band;
    band += tuning * (white - low - band);
    return band / std::sqrt(tuning);
  };
}

void AddLayer(std::span<float> sound, const SoundLayer& layer, std::minstd_rand& random) {
  for (size_t i = 0; i < layer.notes.size(); ++i) {
    const float note = layer.notes[i];
    // A rest still takes up its step, because the start below is worked out from the index.
    if (note == 0) continue;
    // The two limits keep the note inside the buffer where rounding would put its end a sample
    // beyond.
    const size_t first =
        std::min(SampleCount(layer.start + layer.step * static_cast<float>(i)), sound.size());
    const auto out =
        sound.subspan(first, std::min(SampleCount(layer.length), sound.size() - first));
    // The noise timbre has no partial with a gain, so the loop below adds nothing to it.
    if (layer.timbre == "noise") AddNote(out, layer, note, {1, 1, 1}, NoiseBand(random));
    for (const Partial& partial : TimbreOf(layer).partials) {
      if (partial.gain > 0) AddNote(out, layer, note, partial, SineWave());
    }
  }
}

}  // namespace

SoundRecipe SoundRecipe::Parse(std::string_view json) {
  const auto recipe = FromJson<SoundRecipe>(Json::Parse(json), Strictness::Strict);
  for (const SoundLayer& layer : recipe.layers) {
    // Called only for its exception, so that a bad name fails here and not during synthesis.
    TimbreOf(layer);
    if (layer.notes.empty() || layer.start < 0 || layer.step < 0 || layer.length <= 0) {
      throw JsonError("a layer needs notes and a length, and no time may be negative");
    }
  }
  // Has to follow the loop: for a layer without notes, size() - 1 in Length would wrap round to a
  // huge number.
  if (recipe.Length() > kLongestSound) throw JsonError("the sound is too long");
  return recipe;
}

float SoundRecipe::Length() const {
  float end = 0;
  for (const SoundLayer& layer : layers) {
    // Three notes from 0.1 s, 0.2 s apart and 0.5 s long, end at 0.1 + 0.4 + 0.5 = 1 s. Rests
    // count as notes here.
    const float lastStart = layer.start + layer.step * static_cast<float>(layer.notes.size() - 1);
    end = std::max(end, lastStart + layer.length);
  }
  return end;
}

std::vector<float> Synthesise(const SoundRecipe& recipe) {
  std::vector<float> sound(SampleCount(recipe.Length()));
  // Starts from the same seed at each call, which makes the result repeatable. Noise layers draw
  // from it in turn, so their order affects the sound.
  std::minstd_rand random;
  for (const SoundLayer& layer : recipe.layers) AddLayer(sound, layer, random);

  float loudest = 0;
  for (const float sample : sound) loudest = std::max(loudest, std::abs(sample));
  // With a loudest sample of 2 and a peak of 0.5, everything is scaled by 0.25, so layer gains
  // matter only relative to each other. A silent sound takes the 0 and avoids a division by 0.
  for (float& sample : sound) sample *= loudest > 0 ? recipe.peak / loudest : 0;
  return sound;
}

}  // namespace hx
