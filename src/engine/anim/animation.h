#pragma once

#include "engine/anim/clip_player.h"

namespace hx {

/// Plays clips by name, one at a time. Disabling it stops the clip.
class Animation final : public ClipPlayer {
 public:
  Animation& AddClip(Clip clip);
  bool HasClip(std::string_view name) const;

  /// Starts a clip in place of any other; one that is running already goes on. An unknown name is
  /// logged.
  void Play(std::string_view name);
  /// Plays the first clip.
  void Play();
  void Stop() { Begin(nullptr); }

  bool IsPlaying() const { return _running != nullptr; }
  bool IsPlaying(std::string_view name) const { return _running && _running->Name() == name; }
  /// How far a clip has got, from 0 to 1 and on over loops. It reads 0 when the clip is not
  /// running, and so also once it has ended.
  float NormalizedTime(std::string_view name) const { return IsPlaying(name) ? _moment : 0; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  /// Plays the first clip whenever the component is enabled.
  bool playOnEnable = false;

 private:
  void AfterAdvance() override;
};

}  // namespace hx
