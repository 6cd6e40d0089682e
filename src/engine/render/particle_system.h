#pragma once

#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/gradient.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/triangle_batch.h"

namespace hx {

/// What a particle system emits. Lengths are in world units and directions in world space.
struct ParticleSettings {
  /// Each particle draws its own value between the two.
  struct Range {
    float min = 0;
    float max = min;
  };
  /// How a particle's picture is turned.
  enum class Facing { Camera, Up, AlongMotion };

  Sprite sprite;
  Blend blend = Blend::Alpha;
  Facing facing = Facing::Camera;

  /// Emitted at once when the system is played.
  int burst = 0;
  /// Emitted per second for as long as it plays.
  float rate = 0;
  /// Seconds from being played to the first particle.
  float delay = 0;
  /// Starts as if it had been playing for a long time.
  bool prewarm = false;
  /// Particles move with the object, instead of staying behind.
  bool followsObject = false;

  Range life{1};
  /// Particles start anywhere in a box of twice this size around the object.
  Vec3 area{0};
  /// They start this far along their way.
  float startRadius = 0;
  Vec3 direction{0, 1, 0};
  /// The angle between `direction` and a particle's way.
  Range spread{0};
  Range speed{0};
  Vec3 gravity{0};
  /// The rate per second at which speed is lost.
  float drag = 0;

  /// The picture's width.
  Range size{1};
  Curve sizeOverLife = Curve::Constant(1);
  /// Multiplies the picture's height.
  float stretch = 1;
  /// Degrees per second, either way. Particles that spin start at any angle.
  float spin = 0;
  /// Turns about its own upright axis per second, as a scrap of paper does.
  float flutter = 0;

  /// Each particle takes one of these; white when empty.
  std::vector<Color> colors;
  Gradient colorOverLife;
  /// Its main colour multiplies the others.
  Ref<Material> tint;
};

/// Emits small pictures. Only births are recorded: where a particle is follows from its age when it
/// is drawn, so that a system which nobody sees costs next to nothing.
class ParticleSystem final : public Drawable {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

  // Each of these three also acts on the systems of all objects below.
  /// Emits the burst and starts the steady stream.
  void Play();
  /// Emits no more; the particles live out their time.
  void Stop();
  /// Removes all particles.
  void Clear();

  /// Whether it emits, or may still have particles.
  bool IsPlaying() const { return _isEmitting || !_births.empty(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void Draw(DrawQueue& queue) override;

  ParticleSettings settings;
  bool playOnEnable = true;

 private:
  struct Birth {
    double time;
    Vec3 origin;
    uint32_t firstSeed;
    int count;
  };

  static void ForBranch(Object& object, void (*act)(ParticleSystem&));
  void Begin();
  void Emit(double time, int count);
  void DrawParticle(DrawQueue& queue, uint32_t seed, Vec3 origin, float age) const;

  std::vector<Birth> _births;
  double _nextBirthTime = 0;
  bool _isEmitting = false;
  bool _isBurstDue = false;
};

}  // namespace hx
