#pragma once

#include "engine/scene/component.h"
#include "game/core/forward.h"

/// Holds the game's sound sources.
class SoundManager final : public hx::Component {
 public:
  using Source = hx::Ref<hx::AudioSource>;

  /// Set from the start of the game scene to its end.
  static inline hx::Ref<SoundManager> instance;

  Source pass;
  Source splash;
  Source death;
  Source gold;
  /// Also the sound of a purchase.
  Source diamond;
  Source crown;
  /// The win.
  Source openg;
  Source gbreak;
  Source sbreak;
  Source fireworks;
  Source click;

  /// `SoundManager::Play(holder, &SoundManager::click)`: silent without the holder or the source.
  static void Play(hx::Ref<SoundManager> holder, Source SoundManager::*sound);

  void OnStart() override { instance = this; }
};
