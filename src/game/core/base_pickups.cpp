// Base: scattering Boosts, Flashes and pumpkin boxes over a built tower.

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "engine/storage/stored.h"
#include "game/core/base.h"
#include "game/core/config.h"
#include "game/core/mc.h"

using namespace hx;

namespace {

constexpr float kRingRadius = 8;
constexpr float kHeightAboveLayer = 5;
constexpr float kAngleBelowBall = 270;

constexpr int kFewestLayersForBuffs = 6;
// Level indices. The first Boosts lie right in the ball's way, so that the player meets them.
constexpr int kFirstBoostLevel = 4;
constexpr int kFirstRandomBoostLevel = 9;
constexpr int kFirstFlashLevel = 48;
constexpr int kLevelsPerPumpkinLevel = 5;

float AnyAngle() { return Random::Range(0.0f, 360.0f); }

/// A layer at least `margin` entries from both ends, or the middle one of a tower too short for it.
int AnyLayer(int layerCount, int margin) {
  return layerCount > 2 * margin ? Random::Range(margin, layerCount - margin) : layerCount / 2;
}

}  // namespace

void Base::AddExtraBoosts(int count) {
  const int layers = static_cast<int>(platforms.size());
  for (int i = 0; i < count; ++i) {
    const int layer = Random::Range(5 * layers / 100, 85 * layers / 100);
    PlacePickup(boost, layer, AnyAngle());
  }
}

void Base::addStageBuff() {
  const int layers = static_cast<int>(platforms.size());
  if (layers < kFewestLayersForBuffs) return;
  const auto scatter = [&](const Template& source, int margin) {
    const int layer = AnyLayer(layers, margin);
    PlacePickup(source, layer, AnyAngle());
  };

  if (currentLevel >= kFirstRandomBoostLevel) {
    scatter(boost, 6);
  } else if (currentLevel >= kFirstBoostLevel) {
    PlacePickup(boost, currentLevel - 3, kAngleBelowBall);
  }
  if (currentLevel >= kFirstFlashLevel) scatter(flash, 6);

  const bool hasPumpkinSkins = hasGotSkin(kFrankSkin) && hasGotSkin(kVampireSkin);
  if ((currentLevel + 1) % kLevelsPerPumpkinLevel != 0 || hasPumpkinSkins) return;
  const int boxes = std::min(Config::Variable(Config::PumpinBoxCount), layers);
  for (int box = std::max(Stored::GetInt("GotPumpinCount"), 0); box < boxes; ++box) {
    scatter(pumpin, 2);
  }
}

// The root is set back by the ball's own x and z; the templates move their contents out again.
void Base::PlacePickup(const Template& source, int layerIndex, float angle) {
  const Ref<Object> layer = platforms[Clamp(layerIndex, 0, LastLayerIndex())];
  if (!source || !layer) return;
  const Vec3 ball = mc::Instance()->Owner().Position();
  const float radians = angle * kDegreesToRadians;
  const Vec3 position{kRingRadius * std::cos(radians) - ball.x,
                      layer->Position().y + kHeightAboveLayer,
                      kRingRadius * std::sin(radians) - ball.z};
  Instantiate(source, {.parent = layer, .position = position, .rotation = FromEuler({})});
}
