#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "base/math.h"
#include "engine/anim/curve.h"

namespace hx {

class Object;

/// A named movement of the objects at and below a player's own. Curves and moments count from 0 at
/// the clip's start to 1 at its end. A path names a child, as for `Object::FindChild`; the empty
/// path is the player's object, and one that finds nothing is skipped.
///
///     Clip("Show", 0.25f)
///         .Scale("card", {{0, 0.7f}, {0.7f, 1.05f}, {1, 1}})
///         .Drive("veil", Curve::Linear(), [](Object& veil, float value) { ... })
class Clip {
 public:
  using Setter = Callback<void(Object&, float)>;

  explicit Clip(std::string name, float seconds = 0) : _name(std::move(name)), _seconds(seconds) {}

  Clip& Loop();
  /// Hands the curve's value to `set` in every frame.
  Clip& Drive(std::string path, Curve curve, Setter set);
  /// The local position, which is `from` where the curve is 0 and `to` where it is 1.
  Clip& Move(std::string path, Vec3 from, Vec3 to, Curve curve = Curve::EaseInOut());
  /// The local Euler angles, in the same way.
  Clip& Turn(std::string path, Vec3 from, Vec3 to, Curve curve = Curve::EaseInOut());
  /// The local scale along all axes.
  Clip& Scale(std::string path, Curve curve);
  /// Switches an object on or off when a moment is passed.
  Clip& Activate(std::string path, float moment, bool active);
  /// Calls a function with the player's object when a moment is passed.
  Clip& At(float moment, Callback<void(Object&)> event);

  const std::string& Name() const { return _name; }
  float Seconds() const { return _seconds; }
  bool IsLooping() const { return _loops; }

  /// Sets everything that the clip drives as it is at a moment.
  void Pose(Object& root, float moment) const;
  /// Runs the events that lie after one moment and up to another, counting on over loops.
  void RunEvents(Object& root, float after, float upTo) const;

 private:
  struct Track {
    std::string path;
    Curve curve;
    Setter set;
  };
  struct Cue {
    float moment;
    Callback<void(Object&)> event;
  };

  std::string _name;
  float _seconds;
  bool _loops = false;
  std::vector<Track> _tracks;
  std::vector<Cue> _cues;  // by moment
};

}  // namespace hx
