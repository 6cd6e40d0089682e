#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"

namespace hx {
namespace {

Ref<Object> Target(Object& root, const std::string& path) {
  return path.empty() ? Ref(root) : root.FindChild(path);
}

}  // namespace

Clip& Clip::Loop() {
  _loops = _seconds > 0;
  return *this;
}

Clip& Clip::Drive(std::string path, Curve curve, Setter set) {
  _tracks.push_back({std::move(path), std::move(curve), std::move(set)});
  return *this;
}

Clip& Clip::Move(std::string path, Vec3 from, Vec3 to, Curve curve) {
  return Drive(std::move(path), std::move(curve), [from, to](Object& object, float value) {
    object.SetLocalPosition(LerpUnclamped(from, to, value));
  });
}

Clip& Clip::Turn(std::string path, Vec3 from, Vec3 to, Curve curve) {
  return Drive(std::move(path), std::move(curve), [from, to](Object& object, float value) {
    object.SetLocalEuler(LerpUnclamped(from, to, value));
  });
}

Clip& Clip::Scale(std::string path, Curve curve) {
  return Drive(std::move(path), std::move(curve),
               [](Object& object, float value) { object.SetLocalScale(Vec3(value)); });
}

Clip& Clip::Activate(std::string path, float moment, bool active) {
  return At(moment, [path = std::move(path), active](Object& root) {
    if (const Ref<Object> target = Target(root, path)) target->SetActive(active);
  });
}

Clip& Clip::At(float moment, Callback<void(Object&)> event) {
  _cues.insert(std::ranges::upper_bound(_cues, moment, {}, &Cue::moment),
               {moment, std::move(event)});
  return *this;
}

void Clip::Pose(Object& root, float moment) const {
  moment = _loops ? Repeat(moment, 1) : Clamp01(moment);
  for (const Track& track : _tracks) {
    if (const Ref<Object> target = Target(root, track.path)) {
      track.set(*target, track.curve.Evaluate(moment));
    }
  }
}

void Clip::RunEvents(Object& root, float after, float upTo) const {
  const int lastRound = _loops ? static_cast<int>(upTo) : 0;
  // However long the frame was, no more than the end of one round and the start of the next run.
  for (int round = std::max(lastRound - 1, 0); round <= lastRound; ++round) {
    for (const Cue& cue : _cues) {
      const float moment = static_cast<float>(round) + cue.moment;
      if (moment > after && moment <= upTo && root.IsAlive()) cue.event(root);
    }
  }
}

}  // namespace hx
