/*
 * Works out how far to turn the tower so that the ball comes down on a wanted kind of ground. The
 * constructor probes one layer's colliders for each sampled turn and stores the results. TurnTo
 * searches those results, using RoomAround to prefer samples far from a change of ground.
 */
#include "drive/layer_survey.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "game/core/tags.h"

namespace drive {

using namespace hx;

namespace {

/// Just above the top of a segment, and how near a collider must be to count as lying there.
constexpr float kProbeHeight = 1.5f;
constexpr float kProbeReach = 0.4f;
/// Samples from the middle of the ball to a little beyond its side.
constexpr int kComfortableRoom = 6;

Ground Probe(const Object& layer, Vec3 point) {
  Ground found = Ground::Gap;
  const auto test = [&](const Object& segment) {
    const Ref<Collider> collider = segment.Get<Collider>();
    if (!collider || collider->isTrigger || !collider->IsActiveAndEnabled()) return;
    const std::optional<Vec3> nearest = collider->NearestPoint(point, kProbeReach);
    if (!nearest || glm::distance(*nearest, point) > kProbeReach) return;
    // The order of Ground matters: where plain and deadly segments are both in reach, the larger
    // value, Deadly, wins.
    found = std::max(found, segment.Tag() == TAG_FAIL ? Ground::Deadly : Ground::Plain);
  };
  test(layer);
  for (const Object* segment : layer.Children()) test(*segment);
  return found;
}

}  // namespace

LayerSurvey::LayerSurvey(const Object& layer, float towerAngle, Vec3 ball) {
  const Vec3 belowBall{ball.x, layer.Position().y + kProbeHeight, ball.z};
  for (int i = 0; i < kSamples; ++i) {
    // The layer stays put while the point circles the origin's vertical axis the other way: with
    // the tower at 30, sample 20 means 60, so the point turns by -30.
    const float furtherTurn = static_cast<float>(i) * kSampleDegrees - towerAngle;
    _ground[i] = Probe(layer, AngleAxis(-furtherTurn, kUp) * belowBall);
  }
}

int LayerSurvey::RoomAround(int sample) const {
  const auto isAlike = [&](int offset) {
    return _ground[(sample + offset + kSamples) % kSamples] == _ground[sample];
  };
  int room = 0;
  while (room < kComfortableRoom && isAlike(room + 1) && isAlike(-room - 1)) ++room;
  return room;
}

std::optional<float> LayerSurvey::TurnTo(Ground ground, float towerAngle) const {
  std::optional<float> best;
  int bestRoom = -1;
  for (int i = 0; i < kSamples; ++i) {
    if (_ground[i] != ground) continue;
    const int room = RoomAround(i);
    const float turn = DeltaAngle(towerAngle, static_cast<float>(i) * kSampleDegrees);
    // Room is capped at kComfortableRoom, so roomy spots tie and the shorter turn wins. The first
    // match beats -1, so best is set before it is read.
    if (room > bestRoom || (room == bestRoom && std::abs(turn) < std::abs(*best))) {
      best = turn;
      bestRoom = room;
    }
  }
  return best;
}

}  // namespace drive
