/*
 * Builds the six pickups as templates. Each public function fills in a Prize and hands it to
 * PrizeTemplate, which makes a tagged root with one trigger child that holds both the box to touch
 * and the FloatingPrize to draw. A prize shows either a mesh, built once and shared under its tag,
 * or an icon in a bubble. The motion exists only inside Draw, so the trigger does not move with
 * the picture.
 */
#include "content/world/pickups.h"

#include <cmath>

#include "content/world/materials.h"
#include "content/world/measures.h"
#include "content/world/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/draw_queue.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"
#include "game/core/tags.h"

namespace content {

using namespace hx;
using namespace shapes;

namespace {

constexpr Color kGold = Color::Hex(0xFFC828);
constexpr Color kPaleGold = Color::Hex(0xFFEE8A);

/// A pickup as it is seen: a turning model or an icon in a bubble, bobbing in a halo. It moves only
/// in the drawing, so the hundred that are out of sight cost nothing.
class FloatingPrize final : public Drawable {
 public:
  void Draw(DrawQueue& queue) override {
    // The clock starts again every hour, because a float that kept growing would lose the small
    // steps between frames. The turn carries on through that: 130 degrees times 3600 is exactly
    // 1300 full turns.
    const auto time = static_cast<float>(std::fmod(Time::Now(), 3600));
    const Vec3 rest = Owner().Position();
    const Vec3 center = rest + kUp * (0.3f * std::sin(3 * time + rest.y));
    const View& view = queue.GetView();
    const auto show = [&](const Sprite& sprite, float radius, Color color) {
      queue.AddSprite(sprite, center, view.right * radius, view.up * radius, color, Blend::Alpha);
    };

    // Glow, bubble and icon share one centre, so depth cannot tell them apart; they are added from
    // the hindmost to the foremost.
    show(_glow, 2.8f, halo.WithAlpha(0.6f));
    if (model) {
      const Quat turn = FromEuler({0, 130 * time + 20 * rest.y, 0});
      queue.AddMesh(*model, *_material, ComposeMatrix(center, turn, Vec3(1)));
    } else {
      show(_bubble, 2.1f, kWhite);
      show(icon, 1.6f + 0.08f * std::sin(7 * time), kWhite);
    }
  }

  MeshPtr model;
  Sprite icon;
  Color halo;

 private:
  Sprite _glow = Sprite::Load("shapes/glow");
  Sprite _bubble = Sprite::Load("world/bubble");
  Ref<Material> _material =
      SharedMaterial("prize", {.color = {1.12f, 1.12f, 1.12f}, .gloss = 0.6f, .rim = 0.15f});
};

Mesh Coin() {
  std::vector<Vec2> star;
  // Ten points 36 degrees apart, far and near in turn, make five tips. The first, at heading 0,
  // points straight up once z is read as y.
  for (int i = 0; i < 10; ++i) {
    const Vec3 way = Heading(36.0f * i) * (i % 2 ? 0.36f : 0.78f);
    star.emplace_back(way.x, way.z);
  }
  Mesh mesh;
  // A cylinder stands on its base, so after the quarter turn it reaches from 0 to 0.2 along z; the
  // shift of -0.1 centres it.
  Append(mesh, Cylinder(1.1f, 0.2f, 20), Color::Hex(0xFFA914), {{0, 0, -0.1f}, {90, 0, 0}});
  Append(mesh, Torus(1.1f, 0.42f, 24), kGold, {.euler = {90, 0, 0}});
  for (const float side : {-0.11f, 0.11f})
    Append(mesh, Cutout(star, 0.3f), kPaleGold, {{0, 0, side}});
  return mesh;
}

Mesh Crown() {
  Mesh mesh;
  Append(mesh, Cylinder(0.95f, 0.7f, 20), kGold, {{0, -0.9f, 0}});
  Append(mesh, Torus(0.98f, 0.32f, 20), kPaleGold, {{0, -0.85f, 0}});
  Append(mesh, Sphere(0.78f), Color::Hex(0xE8264F), {{0, -0.25f, 0}});
  for (int i = 0; i < 5; ++i) {
    const Vec3 out = Heading(72.0f * i);
    Append(mesh, Cone(0.55f, 1.3f), kGold,
           {out * 0.8f - kUp * 0.35f, {16, 72.0f * i, 0}, {1, 1, 0.4f}});
    // The bead sits on the spike's tip: 1.3 long and leaning 16 degrees, the spike ends at 0.8 +
    // 1.3 sin 16 = 1.16 out and -0.35 + 1.3 cos 16 = 0.90 up. Change one and the other must
    // follow.
    Append(mesh, Sphere(0.2f, 9), kPaleGold, {out * 1.15f + kUp * 0.9f});
  }
  return mesh;
}

Mesh Diamond() {
  Mesh mesh;
  // Two lathes, because a part takes one colour. Both use the rim point (1.35, 0.25) and 8 sides,
  // so that they meet without a gap.
  Append(mesh, Faceted(Lathe({{0, 0.9f}, {0.75f, 0.9f}, {1.35f, 0.25f}}, 8)), Color::Hex(0x9AEBFF));
  Append(mesh, Faceted(Lathe({{1.35f, 0.25f}, {0, -1.4f}}, 8)), Color::Hex(0x3CBEFF));
  return mesh;
}

Mesh Pumpkin() {
  constexpr Color kCarved = Color::Hex(0x5A2410);
  const Mesh eye = Cutout({{-0.28f, -0.18f}, {0, 0.3f}, {0.28f, -0.18f}}, 0.2f);
  const Mesh mouth = Cutout({{-0.65f, 0.25f},
                             {-0.2f, 0.08f},
                             {0, 0.2f},
                             {0.2f, 0.08f},
                             {0.65f, 0.25f},
                             {0.3f, -0.25f},
                             {-0.3f, -0.25f}},
                            0.2f);
  Mesh mesh;
  // An even number of ribs keeps the two oranges alternating all the way round. They reach 0.7 +
  // 0.85 = 1.55 from the axis, which sets how far out the face has to lie.
  for (int i = 0; i < 8; ++i) {
    Append(mesh, Sphere(0.85f, 12), Color::Hex(i % 2 ? 0xFF8A1F : 0xFF9C33),
           {.position = Heading(45.0f * i) * 0.7f, .scale = {1, 1.4f, 1}});
  }
  Append(mesh, Cylinder(0.22f, 0.9f), Color::Hex(0x3FA845), {{0, 0.8f, 0}, {0, 0, 12}});
  for (const float side : {-1.0f, 1.0f}) {
    for (const float x : {-0.5f, 0.5f}) Append(mesh, eye, kCarved, {{x, 0.35f, side * 1.5f}});
    Append(mesh, mouth, kCarved, {{0, -0.35f, side * 1.55f}});
  }
  return mesh;
}

// Owns none of its text, so the tag and the icon's path must outlast the template that copies it,
// as literals do.
struct Prize {
  const char* tag;
  Vec3 offset;
  uint32_t halo;
  Mesh (*model)() = nullptr;
  std::string_view icon;
};

Template PrizeTemplate(Prize prize) {
  return Template(prize.tag, [prize](Object& root) {
    Object& trigger = root.SetTag(prize.tag).AddChild("trigger").SetTag(prize.tag);
    trigger.SetLocalPosition(prize.offset).Add<BoxCollider>().SetBox(Vec3(2.6f)).isTrigger = true;
    auto& look = trigger.Add<FloatingPrize>();
    look.halo = Color::Hex(prize.halo);
    if (prize.model) {
      look.model = Shared(prize.tag, prize.model);
    } else {
      look.icon = Sprite::Load(prize.icon);
    }
  });
}

const Vec3 kAboveLayer{0, 4.2f, 0};
const Vec3 kOntoTrack{0, 0, -kTrackRadius};

}  // namespace

Template CoinTemplate() { return PrizeTemplate({TAG_COIN, kAboveLayer, 0xFFF2A8, Coin}); }
Template CrownTemplate() { return PrizeTemplate({TAG_CROWN, kAboveLayer, 0xFFF2A8, Crown}); }
Template DiamondTemplate() { return PrizeTemplate({TAG_DIAMOND, kAboveLayer, 0xE0FAFF, Diamond}); }

Template BoostTemplate() {
  return PrizeTemplate({TAG_BOOST, kOntoTrack, 0xFFB066, nullptr, "icons/boost"});
}
Template FlashTemplate() {
  return PrizeTemplate({TAG_FLASH, kOntoTrack, 0x7FDBFF, nullptr, "icons/flash"});
}
Template PumpkinTemplate() { return PrizeTemplate({TAG_PUMPIN, kOntoTrack, 0xFFD9A0, Pumpkin}); }

}  // namespace content
