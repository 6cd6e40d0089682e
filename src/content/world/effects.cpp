/*
 * Describes the game's particle effects and hands them to the ball. Small functions such as `Wave`
 * and `Stars` return emitter settings, which callers may adjust before combining them. Bursts go
 * through `OneOff`, whose copies remove themselves, while auras emit at a steady rate until their
 * object is switched off or removed. `WireEffects` fills the ball's fields with idle systems,
 * templates and inactive scenery. Sizes and offsets of things parented to the ball are divided by
 * `mc::kBallScale`, because children inherit its scale.
 */
#include "content/world/effects.h"

#include <algorithm>

#include "content/world/measures.h"
#include "content/world/scenery.h"
#include "engine/anim/animation.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mc.h"

namespace content {

using namespace hx;

namespace {

using Emitter = ParticleSettings;
using Emitters = std::vector<Emitter>;
using Facing = ParticleSettings::Facing;

constexpr Color kYellow = Color::Hex(0xFFD43B);
constexpr Color kOrange = Color::Hex(0xFF8A1F);
constexpr Color kRed = Color::Hex(0xFF3B3B);
constexpr Color kPink = Color::Hex(0xFF5C8A);
constexpr Color kBlue = Color::Hex(0x2FB4FF);
constexpr Color kIce = Color::Hex(0xBFF1FF);
constexpr Color kGreen = Color::Hex(0x2FCB6E);
constexpr Color kViolet = Color::Hex(0x7C62FF);
constexpr Color kNight = Color::Hex(0x3A2266);

Curve Shrink() { return Curve::EaseIn(1, 0); }
// Full size comes at a quarter of the life, so a flare of 0.25 seconds peaks after about 0.06.
Curve Swell() { return {{0, 0, 8}, {0.25f, 1}, {1, 0}}; }
Gradient FadeOut() { return {{0.4f, kWhite}, {1, kWhite.WithAlpha(0)}}; }

// The parts that the effects are made of.

/// A ring that spreads and fades.
Emitter Wave(Color color, float size, float seconds, Facing facing = Facing::Camera) {
  // A single particle does the whole ring by growing from a fifth of `size` to all of it.
  // `Facing::Up` lays it flat, for rings that spread over a floor.
  return {.sprite = Sprite::Load("world/wave"),
          .facing = facing,
          .burst = 1,
          .life{seconds},
          .size{size},
          .sizeOverLife = Curve::EaseOut(0.2f, 1),
          .colors{color},
          .colorOverLife = FadeOut()};
}

// One short flash of glow that gives a burst its bright centre.
Emitter Flare(Color color, float size) {
  return {.sprite = Sprite::Load("shapes/glow"),
          .burst = 1,
          .life{0.25f},
          .size{size},
          .sizeOverLife = Swell(),
          .colors{color}};
}

/// Stars that shoot out and hang in the air.
Emitter Stars(std::vector<Color> colors, int count, float speed) {
  // The strong drag is what makes them hang: they start at between half of `speed` and all of it,
  // then quickly slow down. There is no gravity to pull them on.
  return {.sprite = Sprite::Load("shapes/sparkle"),
          .burst = count,
          .life{0.4f, 0.7f},
          .startRadius = 1,
          .spread{0, 180},
          .speed{speed / 2, speed},
          .drag = 5,
          .size{0.9f, 1.9f},
          .sizeOverLife = Shrink(),
          .spin = 200,
          .colors = std::move(colors)};
}

/// Things that are thrown up and fall.
Emitter Spray(std::string_view picture, int count, float speed, float size) {
  // Strong gravity brings the pieces down within their short life. `speed` and `size` are upper
  // limits, with half of each as the lower one, so a size of 0.75 gives 0.375 to 0.75.
  return {.sprite = Sprite::Load(picture),
          .burst = count,
          .life{0.35f, 0.65f},
          .startRadius = 0.8f,
          .spread{30, 85},
          .speed{speed / 2, speed},
          .gravity{0, -55, 0},
          .drag = 1.5f,
          .size{size / 2, size},
          .sizeOverLife = Shrink()};
}

Emitter Droplets(Ref<Material> paint, int count, float speed) {
  Emitter droplets = Spray("shapes/round", count, speed, 0.75f);
  // The colour comes from the skin's material, so no list of colours is set.
  droplets.tint = paint;
  return droplets;
}

Emitter Shards(std::vector<Color> colors, int count, float speed) {
  Emitter shards = Spray("world/shard", count, speed, 1.9f);
  // Shards outlive ordinary spray, which gives the spin time to show.
  shards.life = {0.5f, 0.9f};
  shards.spin = 500;
  shards.colors = std::move(colors);
  return shards;
}

Emitter Puffs(Color color, int count) {
  // Gravity points upwards here, so the smoke drifts up once drag has taken its first speed.
  return {.sprite = Sprite::Load("shapes/round"),
          .burst = count,
          .life{0.4f, 0.7f},
          .startRadius = 1,
          .spread{20, 100},
          .speed{6, 14},
          .gravity{0, 8, 0},
          .drag = 5,
          .size{1.2f, 2.4f},
          .sizeOverLife = Swell(),
          .colors{color}};
}

/// Lines that rush up past the falling ball.
Emitter Streaks(std::vector<Color> colors, float rate) {
  // Has a rate instead of a burst, so it goes on emitting. `followsObject` keeps the lines with
  // the ball instead of leaving them behind as it falls.
  return {.sprite = Sprite::Load("world/streak"),
          .rate = rate,
          .followsObject = true,
          .life{0.3f},
          .area{4.5f, 6, 2},
          .speed{25, 45},
          .size{0.25f, 0.5f},
          .sizeOverLife = Swell(),
          .stretch = 2,
          .colors = std::move(colors)};
}

/// Tongues of fire that lick up from the ball's shoulders.
Emitter Flames(float rate, float size) {
  // At a rate of 50 and an average life of 0.32 seconds, about 16 tongues burn at once. `size` is
  // the largest, and the smallest is 0.6 of it.
  return {.sprite = Sprite::Load("world/flame"),
          .rate = rate,
          .followsObject = true,
          .life{0.22f, 0.42f},
          .area{0.9f, 0.2f, 0},
          .startRadius = 1,
          .spread{0, 9},
          .speed{12, 24},
          .size{size * 0.6f, size},
          .sizeOverLife = Curve::EaseIn(1, 0),
          .colorOverLife{{0, kYellow}, {0.45f, kOrange}, {1, kRed}}};
}

Emitter Confetti(int count, float delay) {
  // The wide range of speeds spreads the pieces over the height of the screen before drag slows
  // them. They keep their size for 85% of their life, then shrink away.
  return {.sprite = Sprite::Load("shapes/square"),
          .burst = count,
          .delay = delay,
          .life{1.8f, 3},
          .spread{0, 40},
          .speed{25, 115},
          .gravity{0, -20, 0},
          .drag = 3,
          .size{0.45f, 0.7f},
          .sizeOverLife{{0.85f, 1}, {1, 0}},
          .stretch = 1.6f,
          .spin = 260,
          .flutter = 1.5f,
          .colors{kPink, kYellow, kBlue, kGreen, kViolet, kOrange}};
}

Emitter Firework(Color color, float delay) {
  // The main colour is listed twice so that it outweighs the yellow.
  return {.sprite = Sprite::Load("world/streak"),
          .facing = Facing::AlongMotion,
          .burst = 40,
          .delay = delay,
          .life{0.7f, 1},
          .spread{0, 180},
          .speed{20, 24},
          .gravity{0, -5, 0},
          .drag = 3.5f,
          .size{0.4f},
          .sizeOverLife = Shrink(),
          .colors{color, color, kYellow}};
}

// Putting them on objects.

/// Removes its object once the particles have had their time.
class Fleeting final : public Component {
 public:
  explicit Fleeting(float seconds) : _seconds(seconds) {}
  // The time counts from the start of the copy in the scene, not from the making of the template.
  void OnStart() override { Destroy(Owner(), _seconds); }

 private:
  float _seconds;
};

void AddEmitters(Object& object, const Emitters& emitters) {
  // All systems go on the same object and so share its position.
  for (const Emitter& emitter : emitters) object.Add<ParticleSystem>(emitter);
}

/// `drop` lowers the emitters from the ball's middle.
Template OneOff(std::string name, Emitters emitters, float drop = 0) {
  // The emitters are moved into the builder, since the template outlives this call and may be
  // copied many times.
  return Template(std::move(name), [emitters = std::move(emitters), drop](Object& root) {
    float seconds = 0;
    for (const Emitter& emitter : emitters) {
      // The object must last until the latest possible particle is gone. The win burst has
      // confetti that lives up to 3 seconds and a second volley delayed by 0.35, so it stays for
      // 3.35 seconds. An emitter with a steady rate would be cut off, so pass bursts here.
      seconds = std::max(seconds, emitter.delay + emitter.life.max);
    }
    root.Add<Fleeting>(seconds);
    AddEmitters(root.AddChild("particles").SetLocalPosition({0, -drop, 0}), emitters);
  });
}

/// A picture round the ball that throbs.
void AddHalo(Object& parent, std::string_view picture, float width, Color color,
             float throbSeconds = 0.5f) {
  Object& halo = parent.AddChild("halo");
  auto& renderer = halo.Add<SpriteRenderer>();
  renderer.sprite = Sprite::Load(picture);
  // Cancels the ball's scale, so that `width` is the size in the world.
  renderer.width = width / mc::kBallScale;
  renderer.color = color;
  renderer.facesCamera = true;
  renderer.sortingOrder = parent.ChildCount();  // over the trail, and over the halos before it
  halo.Add<Animation>()
      .AddClip(Clip("throb", throbSeconds).Loop().Scale("", {{0, 1}, {0.5f, 1.08f}, {1, 1}}))
      .playOnEnable = true;
}

/// A system on the ball that waits to be played.
ParticleSystem& AddIdleSystem(Object& parent, std::string name, Emitter emitter, Vec3 offset = {}) {
  // The offset is given in world units, like a halo's width. The caller keeps the returned system
  // if it is to be played by hand.
  Object& object = parent.AddChild(std::move(name)).SetLocalPosition(offset / mc::kBallScale);
  auto& system = object.Add<ParticleSystem>(std::move(emitter));
  system.playOnEnable = false;
  return system;
}

// From the ball's middle down to 0.15 above its lowest point, so that effects on the floor do not
// sink into it.
constexpr float kToFloor = kBallRadius - 0.15f;

void WireBallSystems(mc& ball) {
  Object& root = ball.Owner();
  const Vec3 floor(0, -kToFloor, 0);
  ball.psSplash =
      AddIdleSystem(root, "psSplash", Wave(kWhite.WithAlpha(0.8f), 6, 0.3f, Facing::Up), floor);
  ball.extraSplash = AddIdleSystem(root, "extraSplash", Stars({kWhite, kYellow}, 10, 45));
  ball.psGlow = AddIdleSystem(root, "psGlow", Flare(kOrange, 9));

  // Borrows the stars' motion and swaps the picture. Without spin the bats stay upright.
  Emitter bats = Stars({kNight}, 9, 40);
  bats.sprite = Sprite::Load("world/bat");
  bats.size = {2, 3};
  bats.spin = 0;
  ball.wBatEffect = AddIdleSystem(root, "wBatEffect", bats);

  ball.wFireworks = AddIdleSystem(root, "wFireworks", Firework(kPink, 0), {0, 5, 0});
  // The side rockets are children of the middle one, so their offsets count from its height of 5:
  // the left one bursts at -1 and the right one at -4. Their delays of 0.2 and 0.4 seconds set
  // them off in turn.
  AddIdleSystem(ball.wFireworks->Owner(), "left", Firework(kBlue, 0.2f), {-7, -6, 0});
  AddIdleSystem(ball.wFireworks->Owner(), "right", Firework(kViolet, 0.4f), {7, -9, 0});

  // Unlike the idle systems, this one is shown by activating its object. It is made inactive
  // before anything is added, so that nothing plays during setup.
  ball.psFlash = root.AddChild("psFlash").SetActive(false);
  AddHalo(*ball.psFlash, "shapes/glow", 8, kBlue);
  AddEmitters(*ball.psFlash, {Streaks({kIce, kBlue}, 24),
                              {.sprite = Sprite::Load("glyphs/bolt"),
                               .rate = 26,
                               .followsObject = true,
                               .life{0.2f},
                               .startRadius = 2,
                               .direction = kForward,
                               .spread{80, 100},
                               .speed{4},
                               .size{1.2f, 2},
                               .sizeOverLife = Swell(),
                               .spin = 1,
                               .colors{kYellow, kWhite}}});
}

void WireSceneEffects(mc& ball) {
  // The three collectables differ in name and colour alone.
  const auto collect = [](std::string name, Color color) {
    return OneOff(std::move(name), {Wave(color, 7, 0.35f), Stars({color, kWhite}, 12, 28)});
  };
  // These two waves travel with the ball, which is moving fast at that moment; an ordinary wave
  // would stay where it began.
  Emitter boostWave = Wave(kOrange, 20, 0.45f);
  Emitter flashWave = Wave(kBlue, 20, 0.45f);
  boostWave.followsObject = flashWave.followsObject = true;
  // The empty first entry puts boost at index 1 and crown at index 5. Inserting an entry shifts
  // the ones after it.
  ball.wScenceEffect = {
      Template(),
      OneOff("boost", {boostWave, Flare(kYellow, 14), Stars({kOrange, kYellow}, 18, 50)}),
      OneOff("flash", {flashWave, Flare(kIce, 14), Stars({kBlue, kWhite}, 18, 50)}),
      collect("coin", kYellow),
      collect("diamond", kBlue),
      collect("crown", kOrange),
  };

  // The rest is by level type: normal, challenge, dig.
  const auto crash = [](Color smoke) {
    return OneOff("crash", {Puffs(smoke.WithAlpha(0.85f), 10), Wave(kRed, 13, 0.4f),
                            Stars({kYellow, kRed}, 9, 34)});
  };
  ball.endScenceEffect = {crash(kWhite), crash(Color::Hex(0xB9A2FF)), crash(Color::Hex(0xE0A060))};
  // Dust is lowered to the floor, while glitter and sparks start from the ball's middle.
  ball.randomScenceEffect = {OneOff("glitter", {Stars({kWhite}, 4, 20)}),
                             OneOff("sparks", {Stars({kOrange, kYellow}, 6, 24)}),
                             OneOff("dust", {Puffs(Color::Hex(0xE0A060, 0.7f), 5)}, kToFloor)};

  Object& air = Object::Create("air");
  // Makes an inactive child of `air` and returns the object, not the `Scenery`, so that the whole
  // flock can be switched on and off.
  const auto adrift = [&air](Flock flock) {
    return Ref(air.AddChild("adrift").SetActive(false).Add<Scenery>(std::move(flock)).Owner());
  };
  ball.frontScenceEffect = {
      adrift({"shapes/round", 8, 0.012f, {kWhite.WithAlpha(0.6f)}, 1.6f, 0.02f}),
      adrift({"shapes/round", 26, 0.009f, {kOrange, kYellow}, 1.6f, 0.12f, 0, true}),
      adrift({"world/shard", 16, 0.022f, {Color::Hex(0xC98B5A)}, 1.6f, -0.2f, 90})};
  // Appended in the same order of level types as the lists above. The list has to be empty
  // beforehand, or the indices no longer match.
  for (const Color glow : {kWhite, kRed, kOrange}) {
    ball.backScenceEffect.push_back(adrift({"shapes/glow", 4, 0.2f, {glow.WithAlpha(0.3f)}, 0.1f}));
  }
}

}  // namespace

Template LandingBurst(Ref<Material> paint) {
  // Few and slow droplets, since this is the mildest of the bursts.
  return OneOff("landing burst", {Droplets(paint, 9, 20)}, kToFloor);
}

Template SmashBurst(Ref<Material> paint) {
  // Twice as many droplets as a landing and faster, with a flat ring that runs out over the
  // platform.
  return OneOff("smash burst",
                {Droplets(paint, 20, 32), Flare(kYellow, 8), Wave(kYellow, 11, 0.35f, Facing::Up)},
                kToFloor);
}

Template GlassBurst() {
  // Glass has its own colours, so this burst needs no paint from the skin.
  return OneOff("glass burst", {Shards({kWhite, kIce, kBlue.WithAlpha(0.8f)}, 26, 42)}, kToFloor);
}

Template WinBurst() {
  // Starts at the ball's middle. The second, smaller volley of confetti follows while the first is
  // still in the air.
  return OneOff("win burst", {Flare(kYellow, 20), Wave(kWhite, 26, 0.6f), Confetti(140, 0),
                              Confetti(70, 0.35f), Stars({kYellow, kWhite}, 20, 60)});
}

Template WarmAura() {
  // No `Fleeting` here or in the next two, so a copy stays until its owner takes it away.
  return Template("warm aura", [](Object& root) {
    AddHalo(root, "shapes/glow", 6.5f, kYellow);
    AddEmitters(root, {Flames(50, 1.1f), Streaks({kWhite}, 12)});
  });
}

Template SuperAura() {
  return Template("super aura", [](Object& root) {
    AddHalo(root, "shapes/glow", 9, kOrange);
    // Added after the glow so that it is drawn over it. Its quick throb, against the usual 0.5
    // seconds, makes the comet flicker.
    AddHalo(root, "world/comet", 4.4f, kWhite, /*throbSeconds=*/0.14f);
    AddEmitters(root, {Flames(60, 1.3f), Streaks({kYellow, kWhite}, 40)});
  });
}

Template Shield() {
  return Template("shield", [](Object& root) {
    AddHalo(root, "shapes/glow", 7.5f, kBlue.WithAlpha(0.8f));
    AddHalo(root, "world/bubble", 5, kIce);
    // The sparkles start 2.5 from the middle, half the bubble's width of 5. A spread of 90 degrees
    // from forward keeps them in the plane that faces along the view axis.
    AddEmitters(root, {{.sprite = Sprite::Load("shapes/sparkle"),
                        .rate = 10,
                        .followsObject = true,
                        .life{0.6f},
                        .startRadius = 2.5f,
                        .direction = kForward,
                        .spread{90},
                        .size{1.1f},
                        .sizeOverLife = Swell()}});
  });
}

void WireEffects(mc& ball) {
  // A child of the ball moves with it. The next two are objects of their own, so what is put under
  // them stays behind when the ball falls on.
  ball.wEffM = ball.Owner().AddChild("wEffM");
  ball.wEffS = Object::Create("wEffS");
  ball.wPlatforms = Object::Create("wPlatforms");

  Emitter chips = Shards({kWhite}, 16, 26);
  // The chips start along the ring's track instead of at one point and fly out nearly level, so
  // the whole layer seems to break up.
  chips.startRadius = kTrackRadius;
  chips.spread = {75, 90};
  chips.size = {0.6f, 1.3f};
  ball.psPickup =
      OneOff("layer burst", {Wave(kWhite.WithAlpha(0.9f), 30, 0.3f, Facing::Up), chips});

  // Both calls add children or append to lists, so run this once for a ball.
  WireBallSystems(ball);
  WireSceneEffects(ball);
}

}  // namespace content
