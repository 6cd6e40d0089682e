#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/assets.h"

namespace hx {

struct SoundRecipe;

/// A sound, synthesised from its recipe in assets/sounds. Hold it as a `Ref`.
class AudioClip final : public Asset {
 public:
  /// The run's one clip of this name, such as "splash". A missing or faulty recipe is logged and
  /// gives a clip of no length.
  static AudioClip& Load(std::string_view name);

  /// In seconds, at a pitch of 1.
  float Length() const { return _length; }
  /// Mono, from -1 to 1. Made at the first call, which a run without a sound device never makes.
  std::shared_ptr<const std::vector<float>> Samples();

 private:
  void ReadRecipe();

  float _length = 0;
  std::shared_ptr<const SoundRecipe> _recipe;
  std::shared_ptr<const std::vector<float>> _samples;
};

}  // namespace hx
