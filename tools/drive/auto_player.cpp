/*
 * Plays by dragging a simulated finger across the screen, at most one step for each call of Steer.
 * The first call only puts the finger down; later ones find the next unbroken layer, choose a turn
 * that suits the goal, limit it to one frame's share and feed it in as a drag. `_finger` and the
 * surveyed layer carry over between calls.
 */
#include "drive/auto_player.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/screen.h"
#include "engine/scene/headless.h"
#include "engine/ui/pointer_events.h"
#include "game/core/base.h"
#include "game/core/mc.h"

namespace drive {

using namespace hx;

namespace {

constexpr auto kFrameSeconds = static_cast<float>(HeadlessHost::kFrameSeconds);
/// The height above a layer at which the ball's middle is when it lands.
constexpr float kLandingHeight = 2.9f;
/// Allows for lifting the finger at the screen's edge and putting it down again.
constexpr float kSpareSeconds = 5 * kFrameSeconds;

/// The first layer from the current one down that has not been broken.
Ref<Object> NextSolidLayer(const Base& tower, const mc& ball) {
  for (int i = ball.currentPlayformId; i < tower.LastLayerIndex(); ++i) {
    const Ref<Object> layer = tower.platforms[i];
    if (layer && layer->ChildCount() > 0) return layer;
  }
  return nullptr;
}

float SecondsToFall(const RigidBody& body, float distance) {
  constexpr float kLongEnough = 1;
  float speed = body.Velocity().y;
  float seconds = 0;
  // A rising ball counts on even below the height, and the sum stops at about a second.
  for (; (distance > 0 || speed > 0) && seconds < kLongEnough; seconds += Time::kPhysicsStep) {
    speed += (Physics::Gravity().y - speed * body.drag) * Time::kPhysicsStep;
    distance += speed * Time::kPhysicsStep;
  }
  return seconds;
}

}  // namespace

// Gives false only when no free place for the finger is found; without a tower or a ball there is
// nothing to steer and it gives true.
bool AutoPlayer::Steer() {
  const Ref<Base> tower = Base::Instance();
  const Ref<mc> ball = mc::Instance();
  if (!tower || !ball) return true;
  if (!_finger) return TakeHold();

  const auto width = static_cast<float>(Screen::Current().width);
  const float mostTurn = _turnSpeed * kFrameSeconds;
  const float turn = Clamp(WantedTurn(*tower, *ball), -mostTurn, mostTurn);
  // The finger moves against the turn: 6 at a rotateSpeed of 180 on a width of 540 takes it 18
  // pixels to the left.
  const float x = _finger->x - turn / tower->rotateSpeed * width;
  // At the edge the finger is lifted, and the next call looks for a place in the middle again.
  if (x < 0 || x >= width || !Input::Pointer().held) {
    LetGo();
  } else {
    _finger->x = x;
    Engine::Use<Input>().FeedMove(*_finger);
  }
  return true;
}

void AutoPlayer::LetGo() {
  if (_finger) Engine::Use<Input>().FeedRelease(*_finger);
  _finger.reset();
}

bool AutoPlayer::TakeHold() {
  for (const float height : {0.4f, 0.3f, 0.55f}) {
    const Vec2 point = Screen::Current().Size() * Vec2(0.5f, height);
    if (EventSystem::HitTest(point)) continue;
    Engine::Use<Input>().FeedPress(point);
    _finger = point;
    return true;
  }
  return false;
}

float AutoPlayer::WantedTurn(const Base& tower, const mc& ball) {
  const Ref<Object> layer = NextSolidLayer(tower, ball);
  if (!layer) return 0;
  const Vec3 position = ball.Owner().Position();
  // A layer is surveyed once, when it becomes the next one; later frames reuse the result with the
  // new angle.
  if (std::exchange(_surveyedLayer, layer) != layer) {
    _survey = LayerSurvey(*layer, tower.currentAngle, position);
  }

  // With the layer at 10 and the ball at 12.5 the drop is -0.4: falling there, the ball is already
  // in the gap and the tower is left still.
  const float drop = position.y - layer->Position().y - kLandingHeight;
  const bool isInGap = drop < 0 && ball._rigidBody->Velocity().y < 0;
  if (isInGap) return 0;
  const float reach = _turnSpeed * (SecondsToFall(*ball._rigidBody, drop) - kSpareSeconds);
  return (_goal == Outcome::Win ? TurnToWin(tower.currentAngle, reach)
                                : TurnToFail(tower.currentAngle, ball.IsSmashReady()))
      .value_or(0);
}

// For the gap when there is time to get there; otherwise for the nearest place that is safe.
std::optional<float> AutoPlayer::TurnToWin(float towerAngle, float reach) const {
  const std::optional<float> gap = _survey.TurnTo(Ground::Gap, towerAngle);
  const std::optional<float> plain = _survey.TurnTo(Ground::Plain, towerAngle);
  if (!gap || !plain) return gap ? gap : plain;
  // With the gap 50 away and plain ground 10 away, a reach of 60 chooses the gap and a reach of 30
  // the plain ground.
  return std::abs(*gap) <= std::max(reach, std::abs(*plain)) ? gap : plain;
}

std::optional<float> AutoPlayer::TurnToFail(float towerAngle, bool wouldSmash) const {
  const std::optional<float> deadly = _survey.TurnTo(Ground::Deadly, towerAngle);
  // A ball that would smash is sent to plain ground instead. Where a layer has nothing deadly, the
  // ball goes through the gap to the next.
  if (deadly && !wouldSmash) return deadly;
  return _survey.TurnTo(wouldSmash ? Ground::Plain : Ground::Gap, towerAngle);
}

}  // namespace drive
