/*
 * Runs particle effects without storing particles. `OnLateFrame` records births, each with a time,
 * a place, a first seed and a count, and `Draw` works out every particle anew from its seed and
 * age. This holds together only while a seed gives the same numbers each frame, so the order in
 * which `Dice` is rolled is part of the effect: a roll added early changes all later ones.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "base/static_reset.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/object.h"

namespace hx {
namespace {

// Particles have numbers of their own, so that effects never change what the game draws by lot.
uint32_t gNextSeed = 0;
const StaticReset kReset{[] { gNextSeed = 0; }};

/// Gives one particle the same numbers in every frame.
class Dice {
 public:
  // The factor is odd, so different seeds give different states.
  explicit Dice(uint32_t seed) : _state(seed * 0x9E3779B9u) {}

  /// From 0 up to but without 1.
  float Share() {
    uint32_t bits = _state += 0x6D2B79F5u;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    // Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
  }
  float Signed() { return 2 * Share() - 1; }
  float In(ParticleSettings::Range range) { return Lerp(range.min, range.max, Share()); }

 private:
  uint32_t _state;
};

struct Motion {
  Vec3 offset;
  Vec3 velocity;
};

Vec3 RollWay(const ParticleSettings& settings, Dice& dice) {
  const Vec3 axis = glm::normalize(settings.direction);
  // Any direction square to the axis will do. Near the vertical, a cross product with `kUp` would
  // shrink towards zero, so `kRight` takes over.
  const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
  // Rolling the cosine and not the angle spreads directions evenly over the sphere; even angles
  // would crowd around the axis.
  const float along = dice.In({std::cos(settings.spread.min * kDegreesToRadians),
                               std::cos(settings.spread.max * kDegreesToRadians)});
  const float around = dice.Share() * 2 * kPi;
  // Rounding may push `along` just past 1, and the root of a negative number would be NaN.
  return axis * along + (side * std::cos(around) + glm::cross(axis, side) * std::sin(around)) *
                            std::sqrt(std::max(0.0f, 1 - along * along));
}

/// Solves dv/dt = gravity - drag * v.
Motion MotionAt(const ParticleSettings& settings, Dice& dice, float age) {
  const Vec3 way = RollWay(settings, dice);
  const Vec3 launch = way * dice.In(settings.speed);
  // Braces make the three rolls happen from left to right; parentheses would leave their order to
  // the compiler.
  const Vec3 start = settings.area * Vec3{dice.Signed(), dice.Signed(), dice.Signed()} +
                     way * settings.startRadius;
  // The general solution divides by the drag, so none needs its own. Launched upwards at 10 under
  // gravity of -10, a particle is 5 up after 1 second, with velocity 0.
  if (settings.drag <= 0) {
    return {start + (launch + settings.gravity * (age / 2)) * age, launch + settings.gravity * age};
  }
  const Vec3 terminal = settings.gravity / settings.drag;
  // The share of the launch's difference from the final velocity that is left: 1 at birth, then
  // falling towards 0.
  const float left = std::exp(-settings.drag * age);
  return {start + terminal * age + (launch - terminal) * ((1 - left) / settings.drag),
          terminal + (launch - terminal) * left};
}

}  // namespace

// Visits the object's own systems, then those of its children, at any depth.
void ParticleSystem::ForBranch(Object& object, void (*act)(ParticleSystem&)) {
  for (Component* component : object.Components()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(component)) act(*system);
  }
  for (Object* child : object.Children()) ForBranch(*child, act);
}

void ParticleSystem::Play() {
  ForBranch(Owner(), [](ParticleSystem& system) {
    if (system.IsActiveAndEnabled()) system.Begin();
  });
}

void ParticleSystem::Stop() {
  // Only ends new births; living particles play out. `Clear` does the reverse.
  ForBranch(Owner(), [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
  ForBranch(Owner(), [](ParticleSystem& system) { system._births.clear(); });
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  _isEmitting = false;
  _births.clear();
}

// The particles themselves come in the late hook, by when the object has been put in its place.
void ParticleSystem::Begin() {
  _isEmitting = true;
  _isBurstDue = settings.burst > 0;
  // Prewarming dates the first birth back by the longest life. With a life of 2 and a rate of 10,
  // the first late frame adds about 20 births, already spread over all ages.
  _nextBirthTime = Time::Now() + settings.delay - (settings.prewarm ? settings.life.max : 0);
  // Room for the births alive at once plus those of one long frame, so that the list seldom grows
  // while playing.
  _births.reserve(static_cast<size_t>(settings.rate * (settings.life.max + Time::kLongestFrame)) +
                  2);
}

void ParticleSystem::OnLateFrame() {
  const double now = Time::Now();
  // Runs before the check for emitting, so that a stopped system still ages out. A birth stays for
  // the longest life; `DrawParticle` skips particles that ended sooner.
  std::erase_if(_births, [&](const Birth& birth) { return now - birth.time > settings.life.max; });
  if (!_isEmitting || now < _nextBirthTime) return;

  if (std::exchange(_isBurstDue, false)) Emit(now, settings.burst);
  // A rate of 0 leaves just the burst, and also keeps the loop from dividing by zero.
  _isEmitting = settings.rate > 0;
  // Each birth gets its due time and not the frame's, so spacing does not depend on the frame
  // rate. At a rate of 10, a frame of 0.25 seconds adds two or three.
  for (; _isEmitting && _nextBirthTime <= now; _nextBirthTime += 1.0 / settings.rate) {
    Emit(_nextBirthTime, 1);
  }
}

void ParticleSystem::Emit(double time, int count) {
  _births.push_back({time, Owner().Position(), gNextSeed, count});
  // Reserves one seed per particle: a burst of 30 at seed 100 takes 100 to 129, and the next birth
  // starts at 130.
  gNextSeed += count;
}

void ParticleSystem::Draw(DrawQueue& queue) {
  for (const Birth& birth : _births) {
    const Vec3 origin = settings.followsObject ? Owner().Position() : birth.origin;
    const auto age = static_cast<float>(Time::Now() - birth.time);
    for (int i = 0; i < birth.count; ++i) DrawParticle(queue, birth.firstSeed + i, origin, age);
  }
}

void ParticleSystem::DrawParticle(DrawQueue& queue, uint32_t seed, Vec3 origin, float age) const {
  Dice dice(seed);
  const float share = age / dice.In(settings.life);
  // Written this way round so that NaN, from age 0 over life 0, also ends here.
  if (!(share < 1)) return;
  const Motion motion = MotionAt(settings, dice, age);

  const View& view = queue.GetView();
  Vec3 right = view.right;
  Vec3 up = view.up;
  if (settings.facing == ParticleSettings::Facing::Up) {
    right = kRight;
    up = kForward;
  } else if (const Vec3 across = glm::cross(motion.velocity, view.forward);
             settings.facing == ParticleSettings::Facing::AlongMotion &&
             glm::length(across) > 1e-4f) {
    right = glm::normalize(across);
    // This is the velocity without its part along the view, so the sprite's height, and with it
    // `stretch`, follows the motion as seen. A particle moving straight along the view keeps
    // facing the camera.
    up = glm::cross(view.forward, right);
  }
  if (settings.spin != 0) {
    const float start = dice.Share() * 360;
    // Each particle turns at its own speed, up to `spin` degrees per second either way, from a
    // random start.
    const Quat turn = AngleAxis(start + dice.Signed() * settings.spin * age, glm::cross(right, up));
    right = turn * right;
    up = turn * up;
  }
  // Narrows the width as if the sprite turned about its upright axis; below zero it is mirrored.
  if (settings.flutter != 0) right *= std::cos((dice.Share() + settings.flutter * age) * 2 * kPi);

  Color color = settings.colorOverLife.Evaluate(share);
  // Goes round the colours by seed: of three, seeds 100, 101 and 102 take numbers 1, 2 and 0.
  if (!settings.colors.empty()) color = color * settings.colors[seed % settings.colors.size()];
  if (settings.tint) color = color * settings.tint->color;

  const float half = dice.In(settings.size) * settings.sizeOverLife.Evaluate(share) / 2;
  // `size` sets the width and the picture's shape the height: a 64x32 sprite of size 2 gets half
  // sides of 1 and 0.5 before stretching. Without a sprite it is square.
  const Vec2 picture = settings.sprite ? settings.sprite.Size() : Vec2(1);
  queue.AddSprite(settings.sprite, origin + motion.offset, right * half,
                  up * (half * settings.stretch * picture.y / picture.x), color, settings.blend);
}

}  // namespace hx
