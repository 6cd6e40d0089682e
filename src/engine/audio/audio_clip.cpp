/*
 * Turns a named recipe file into sound in two steps: Load parses the recipe and notes its length,
 * and Samples synthesises at the first demand and keeps the result.
 */
#include "engine/audio/audio_clip.h"

#include "base/log.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/synthesis.h"
#include "engine/scene/engine.h"

namespace hx {

AudioClip& AudioClip::Load(std::string_view name) {
  return Assets::Shared<AudioClip>(name, [](AudioClip& clip) {
    clip.ReadRecipe();
    // Now, while a scene loads, rather than in the frame that first plays it.
    if (Engine::Use<AudioSystem>().HasDevice()) clip.Samples();
  });
}

void AudioClip::ReadRecipe() {
  const std::string path = "sounds/" + AssetName() + ".json";
  const std::optional<std::string> text = Assets::ReadFile(path);
  if (!text) return Log::Error("The sound {} is missing", path);
  try {
    // Parse throws before either field is set, so a faulty recipe leaves a null recipe and a
    // length of 0.
    _recipe = std::make_shared<SoundRecipe>(SoundRecipe::Parse(*text));
    _length = _recipe->Length();
  } catch (const JsonError& error) {
    Log::Error("The sound {} cannot be read: {}", path, error.what());
  }
}

std::shared_ptr<const std::vector<float>> AudioClip::Samples() {
  if (!_samples) {
    // Without a recipe this gives an empty vector rather than null, and Mixer::Start ignores an
    // empty one.
    _samples = std::make_shared<std::vector<float>>(Synthesise(_recipe ? *_recipe : SoundRecipe{}));
  }
  return _samples;
}

}  // namespace hx
