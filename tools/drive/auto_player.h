#pragma once

#include <optional>
#include <utility>

#include "drive/layer_survey.h"

class Base;
class mc;

namespace drive {

enum class Outcome { Win, Fail };

/// Plays a running round with a finger: it looks at the scene, but acts only through the pointer.
class AutoPlayer {
 public:
  /// Brisk, but within reach of a thumb: a little over one screen width in half a second.
  static constexpr float kDefaultTurnSpeed = 700;

  /// `turnSpeed` is the fastest that it turns the tower, in degrees per second.
  explicit AutoPlayer(Outcome goal, float turnSpeed = kDefaultTurnSpeed)
      : _goal(goal), _turnSpeed(turnSpeed) {}

  /// Moves the finger for the coming frame. False when something covers the whole tower.
  bool Steer();
  /// Lifts the finger, without giving the tower a spin.
  void LetGo();
  /// Gives up the finger that is down, without lifting it, for a script to go on with.
  std::optional<hx::Vec2> HandOverFinger() { return std::exchange(_finger, std::nullopt); }

 private:
  float WantedTurn(const Base& tower, const mc& ball);
  std::optional<float> TurnToWin(float towerAngle, float reach) const;
  std::optional<float> TurnToFail(float towerAngle, bool wouldSmash) const;
  bool TakeHold();

  Outcome _goal;
  float _turnSpeed;
  std::optional<hx::Vec2> _finger;
  hx::Ref<hx::Object> _surveyedLayer;
  LayerSurvey _survey;
};

}  // namespace drive
