#include "engine/anim/animation.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/object.h"

namespace hx {

Animation& Animation::AddClip(Clip clip) {
  _clips.push_back(std::move(clip));
  return *this;
}

bool Animation::HasClip(std::string_view name) const {
  for (const Clip& clip : _clips) {
    if (clip.Name() == name) return true;
  }
  return false;
}

void Animation::Play(std::string_view name) {
  const auto clip = std::ranges::find(_clips, name, &Clip::Name);
  if (clip == _clips.end()) {
    Log::Error("{} has no clip \"{}\"", Owner().Path(), name);
  } else if (_running != &*clip) {
    Begin(&*clip);
  }
}

void Animation::Play() {
  if (!_clips.empty()) Play(_clips.front().Name());
}

void Animation::OnEnable() {
  ClipPlayer::OnEnable();
  if (playOnEnable && !IsPlaying()) Play();
}

void Animation::AfterAdvance() {
  if (_running && !_running->IsLooping() && _moment >= 1) Stop();
}

}  // namespace hx
