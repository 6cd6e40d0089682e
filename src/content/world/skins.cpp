/*
 * Adds the ball's looks under it. AddBody gives each model the same chain of objects, body, tilt
 * and shell: the Animator's states squash the body, the tilt leans what is below it, and a loop
 * may spin the shell. AddModel puts a surface and extras on that chain, and MakeWearable adds the
 * states and effects. AddSkins calls them in order of skin id; the bat also goes through AddModel
 * but is kept out of that list.
 */
#include "content/world/skins.h"

#include <fmt/core.h>

#include "content/world/effects.h"
#include "content/world/materials.h"
#include "content/world/measures.h"
#include "content/world/shapes.h"
#include "content/world/splat.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail.h"
#include "game/core/mc.h"
#include "game/meta/skins_list_info.h"

namespace content {

using namespace hx;
using namespace shapes;

namespace {

// Models are built around a ball of radius 1 that looks along -z.

Mesh PlanetRing() {
  Mesh mesh;
  Append(mesh, Torus(1.45f, 0.42f), Color::Hex(0xFFD43B), {{}, {-18, 0, 0}, {1, 0.25f, 1}});
  return mesh;
}

Mesh Bolts() {
  constexpr Color kSteel = Color::Hex(0xB9B4D9);
  Mesh mesh;
  Append(mesh, Cylinder(0.11f, 2.4f), kSteel, {{1.2f, -0.25f, 0}, {0, 0, 90}});
  // A cylinder turned by 90 degrees runs from its position towards -x. The heads therefore start
  // at -1.1 and 1.28, to cover -1.28 to -1.1 and 1.1 to 1.28, alike on both sides.
  for (const float x : {-1.1f, 1.28f}) {
    Append(mesh, Cylinder(0.22f, 0.18f), kSteel, {{x, -0.25f, 0}, {0, 0, 90}});
  }
  return mesh;
}

Mesh Collar() {
  Mesh mesh;
  Append(mesh,
         Cutout({{-1.4f, 0.55f}, {0, 0.2f}, {1.4f, 0.55f}, {0.8f, -0.6f}, {-0.8f, -0.6f}}, 0.2f),
         Color::Hex(0xE8264F), {{0, -0.3f, 0.1f}});
  return mesh;
}

Mesh Helmet() {
  constexpr Color kShell = Color::Hex(0xFF9A2E);
  Mesh mesh;
  Append(mesh, Sphere(1, 24), kShell, {.position = {0, 0.42f, 0}, .scale = {1.02f, 0.72f, 1.02f}});
  Append(mesh, Torus(1.02f, 0.4f), kShell, {.position = {0, 0.27f, 0}, .scale = {1, 0.4f, 1}});
  // The lamp points forwards and slightly up. Its far end, 0.3 on, comes to about y 0.73 and z
  // -1.05, and the bright lens is placed around it.
  Append(mesh, Cylinder(0.3f, 0.3f), Color::Hex(0x4A3F78), {{0, 0.68f, -0.75f}, {-80, 0, 0}});
  Append(mesh, Sphere(0.23f), {1.5f, 1.45f, 1}, {{0, 0.73f, -1}});
  return mesh;
}

Mesh Ruby() {
  Mesh mesh;
  Append(mesh, Faceted(Cone(0.36f, 0.25f, 6)), Color::Hex(0xFF2E5B), {{0, 0, -0.96f}, {-90, 0, 0}});
  return mesh;
}

Mesh BatEars() {
  Mesh mesh;
  for (const float side : {-1.0f, 1.0f}) {
    Append(mesh, Cone(0.36f, 0.85f), Color::Hex(0x3A2266),
           {{side * 0.45f, 0.7f, 0}, {0, 0, -20 * side}});
  }
  return mesh;
}

Mesh BatWing() {
  Mesh mesh;
  // Cut around the origin, as Cutout needs, and only then moved out. The wing spans x 0.75 to
  // 2.85, so its inner end hides in the ball and it swings about the ball's middle.
  Append(mesh,
         Cutout({{-0.9f, 0.1f},
                 {0.1f, 0.85f},
                 {1.2f, 0.3f},
                 {0.75f, 0.05f},
                 {0.65f, -0.5f},
                 {0.2f, -0.25f},
                 {-0.15f, -0.65f},
                 {-0.45f, -0.3f},
                 {-0.9f, -0.45f}},
                0.15f),
         Color::Hex(0x5A35A0), {{1.65f, 0.15f, 0}});
  return mesh;
}

struct Skin {
  /// Also the picture tiles/skin_<name>, which is wrapped round the ball.
  std::string_view name;
  /// Of its splats and its trail.
  uint32_t paint;
  /// A pattern without a face is shown at a slant and keeps turning.
  bool spins = false;
  Mesh (*extras)() = nullptr;
};

// By skin id, from 1 on: skin 0 is the plain ball in the level's colour.
constexpr Skin kSkins[] = {
    {"beach", 0xFF5470, true},
    {"melon", 0xFF5C7A, true},
    {"bee", 0xFFD43B, true},
    {"eight", 0x4A3F78},
    {"planet", 0xC9A8FF, true, PlanetRing},
    {"frank", 0xB4F05A, false, Bolts},
    {"vampire", 0xC91F4B, false, Collar},
    {"miner", 0xFF9A2E, false, Helmet},
    {"sunny", 0xFFC530},
    {"gold", 0xFFD84D, false, Ruby},
    {"donut", 0xFF8FC2, true},
};
constexpr Skin kBat{"bat", 0x5A35A0, false, BatEars};

// Under a parent scaled by mc::kBallScale, a ball of radius 1 comes out at kBallRadius.
constexpr float kModelScale = kBallRadius / mc::kBallScale;

/// Keeps the volume, and while squashed keeps the foot on the floor.
void Squash(Object& body, float height) {
  // Width squared times height stays 1: at height 0.64 the width is 1.25, and the body drops by
  // 0.36, so its foot stays at -1 in model units. Above 1 it stays centred and stretches both
  // ways. The height must be greater than 0.
  const float width = 1 / std::sqrt(height);
  body.SetLocalScale(Vec3(width, height, width) * kModelScale);
  body.SetLocalPosition({0, std::min(height - 1, 0.0f) * kModelScale, 0});
}

void AddStates(Animator& animator) {
  // "body" is the child that AddBody makes, so the two names must change together. Dash and die
  // end at heights 1.14 and 0.62, so they do not bring the ball back to round by themselves.
  animator.AddState(Clip("rest"))
      .AddState(Clip("stand", 0.42f)
                    .Drive("body", {{0, 0.5f}, {0.1f, 0.62f, 3}, {0.32f, 1.2f}, {0.8f, 1}}, Squash))
      .AddState(Clip("dash", 0.3f).Drive("body", Curve::EaseOut(1, 1.14f), Squash))
      .AddState(Clip("die", 0.5f)
                    .Drive("body", {{0, 0.4f}, {0.3f, 0.75f}, {0.6f, 0.55f}, {1, 0.62f}}, Squash));
}

void AddLoop(Object& object, Clip clip) {
  object.Add<Animation>().AddClip(clip.Loop()).playOnEnable = true;
}

/// Returns the object that carries the ball's own mesh.
Object& AddBody(Object& model, Material& surface, Material& trailColor) {
  // The trail hangs on the model rather than the body, so that squashing does not scale it.
  Trail& trail = model.Add<Trail>();
  trail.material = trailColor;
  trail.seconds = 0.22f;
  trail.width = Curve::Linear(1.5f * kBallRadius, 0.1f);
  trail.colors = {{0, kWhite.WithAlpha(0.6f)}, {1, kWhite.WithAlpha(0)}};

  Object& body = model.AddChild("body").SetLocalScale(Vec3(kModelScale));
  // It looks up at the camera.
  Object& shell = body.AddChild("tilt").SetLocalEuler({20, 0, 0}).AddChild("shell");
  shell.Add<MeshRenderer>(Shared("ball", [] { return Sphere(1, 36); }), surface);
  return shell;
}

Material& PaintOf(const Skin& skin) {
  // Asked for by name, so a skin's trail, bursts and splat share one material.
  return SharedMaterial(fmt::format("{} paint", skin.name), {Color::Hex(skin.paint)});
}

Object& AddModel(Object& list, const Skin& skin) {
  const std::string tile = fmt::format("skin_{}", skin.name);
  Material& surface = SharedMaterial(tile, {{}, tile, 0.5f, 0.18f, kWhite, Color::Hex(0x0C0C0C)});
  Object& model = list.AddChild(std::string(skin.name)).SetActive(false);
  Object& shell = AddBody(model, surface, PaintOf(skin));
  if (skin.extras) {
    // Extras sit beside the shell, not under it: they lean and squash with the ball but do not
    // spin, as with the planet's ring.
    shell.Parent()->AddChild("extras").Add<MeshRenderer>(Shared(tile, skin.extras),
                                                         ModelMaterial());
  }
  if (skin.spins) {
    // Replaces the upward tilt from AddBody. The steady full turn ends as it began, so the loop
    // shows no jump.
    shell.Parent()->SetLocalEuler({0, 0, -20});
    AddLoop(shell, Clip("spin", 2.5f).Turn("", {}, {0, 360, 0}, Curve::Linear()));
  }
  return model;
}

Object& AddBat(Object& list) {
  Object& bat = AddModel(list, kBat);
  // The second wing is the same mesh turned half round, which mirrors the beat.
  for (const float side : {0.0f, 180.0f}) {
    Object& wing = bat.FindChild("body/tilt")->AddChild("wing");
    wing.Add<MeshRenderer>(Shared("bat wing", BatWing), ModelMaterial());
    AddLoop(
        wing,
        Clip("flap", 0.22f).Turn("", {0, side, -18}, {0, side, 32}, {{0, 0}, {0.5f, 1}, {1, 0}}));
  }
  return bat;
}

/// The effects that look the same for every skin exist once.
struct CommonEffects {
  explicit CommonEffects(Object& parent) : parent(parent) {}
  Ref<Object> Hidden(const Template& source) const {
    return parent.AddChild(source).SetActive(false);
  }

  // Declared before the effects, because their initialisers call Hidden, which needs it.
  Object& parent;
  Ref<Object> warmAura = Hidden(WarmAura());
  Ref<Object> superAura = Hidden(SuperAura());
  Ref<Object> shield = Hidden(Shield());
  Ref<Object> win = Hidden(WinBurst());
  Ref<Object> glass = Hidden(GlassBurst());
};

Object& MakeWearable(Object& model, Ref<Material> paint, const CommonEffects& common) {
  AddStates(model.Add<Animator>());
  auto& effects = model.Add<ActiveSkinEffect>();
  effects._littlePot = common.Hidden(LandingBurst(paint));
  effects._largePot = common.Hidden(SmashBurst(paint));
  effects._littleChongCi = common.warmAura;
  effects._bigChongCi = common.superAura;
  effects._GloalColor =
      common.Hidden(Template("splat", [paint](Object& root) { root.Add<Splat>(paint); }));
  effects._EndEffect = effects._largePot;
  effects._ReviveEffect = common.shield;
  effects._FinishEffect = common.win;
  effects._BoomEffect = common.glass;
  return model;
}

}  // namespace

Object& AddSkins(Object& ball) {
  Object& list = ball.AddChild("SkinsList");
  // The effects hang beside the list, so that hiding a skin does not hide them.
  const CommonEffects common(ball.AddChild("skin effects"));
  auto& info = list.Add<SkinsListInfo>();

  // Goes in first, so that an index in Skins equals the skin id; the order of kSkins fixes the
  // rest.
  Object& classic = list.AddChild("classic");
  AddBody(classic, BallMaterial(), TrailMaterial());
  info.Skins.emplace_back(MakeWearable(classic, TrailMaterial(), common));
  for (const Skin& skin : kSkins) {
    info.Skins.emplace_back(MakeWearable(AddModel(list, skin), PaintOf(skin), common));
  }
  // Skips MakeWearable, so it gets no Animator states or effects here.
  info.Batman = AddBat(list);
  return list;
}

}  // namespace content
