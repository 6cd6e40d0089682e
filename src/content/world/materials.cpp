/*
 * Creates the game's materials by name and gives the colour manager its colour schemes.
 * `SharedMaterial` is the one place where a `Finish` is turned into a material; the named getters
 * and `Swatch` go through it. `WireSchemes` hands over the materials that objects wear, then adds
 * one swatch per part for each row of `kSchemes`.
 */
#include "content/world/materials.h"

#include <array>

#include <fmt/core.h>

#include "game/view/color_manager.h"

namespace content {

using namespace hx;

namespace {

// The rows of `kSchemes` are filled in by position, and six fields have the same type, so a
// swapped pair of colours would still compile. Colours are written as 0xRRGGBB.
struct Scheme {
  std::string_view name;
  uint32_t ball;
  uint32_t platform;
  uint32_t pole;
  uint32_t deadly;
  uint32_t skyTop;
  uint32_t skyFoot;
};

// Any ball may meet any platform, so balls are warm and platforms cool. Skies and poles are light,
// since the score is written over them in black.
constexpr std::array<Scheme, colorManager::kSchemeCount> kSchemes{{
    {"lagoon", 0xFF5C8A, 0x2FB4FF, 0xFFFFFF, 0xFF4040, 0xA8E4FF, 0xFFE3F1},
    {"grape", 0xFFC530, 0x8468FF, 0xFFF7FB, 0xFF4A4A, 0xFFD9EC, 0xB9C4FF},
    {"mint", 0xFF7A3D, 0x20CFA4, 0xFFFDF2, 0xFF3D5A, 0xFFF4C7, 0x9FE8E0},
    {"dusk", 0xFFD84D, 0x4F6BFF, 0xFFF1E6, 0xFF4D2E, 0xFFE0B8, 0xF59BC4},
    {"meadow", 0xFF4FA3, 0x62CE3C, 0xFFFFF4, 0xF5333F, 0xB5ECFF, 0xF6FBC4},
    {"orchid", 0xFFE14D, 0xB95CF0, 0xFFFFFF, 0xFF5233, 0xC9F3FF, 0xE6C6FF},
    {"reef", 0xFF6B57, 0x12BFD9, 0xFFF8EC, 0xF22E52, 0xFFEBD1, 0xFFB0A3},
    {"ink", 0xFFA826, 0x5A55C9, 0xF4F6FF, 0xFF3B57, 0xD3FBEA, 0x8CCBFF},
    {"jade", 0xFF70C4, 0x17B57A, 0xFFF9FD, 0xFF4530, 0xF1DDFF, 0xFFD2C2},
    {"cobalt", 0xFF8A3D, 0x2A86F5, 0xFFFFFF, 0xFF3366, 0xFFF6B8, 0xB4F0C8},
}};

Material* Swatch(const Scheme& scheme, std::string_view part, uint32_t color,
                 uint32_t second = 0xFFFFFF) {
  // Scheme and part together make the name, such as "lagoon ball", so scheme names must differ.
  // `second` becomes the highlight and stays white for parts with a single colour.
  return &SharedMaterial(fmt::format("{} {}", scheme.name, part),
                         {.color = Color::Hex(color), .highlight = Color::Hex(second)});
}

}  // namespace

// Materials are looked up by name alone, so two different finishes must not use the same name.
Material& SharedMaterial(std::string_view name, const Finish& finish) {
  return Assets::Shared<Material>(name, [&](Material& material) {
    material.color = finish.color;
    material.specColor = finish.highlight;
    material.emission = finish.emission;
    material.gloss = finish.gloss;
    material.rim = finish.rim;
    // With no tile named, the texture is left as it was created.
    if (!finish.tile.empty()) material.texture = Sprite::Load(fmt::format("tiles/{}", finish.tile));
  });
}

Material& ModelMaterial() { return SharedMaterial("model", {.gloss = 0.4f, .rim = 0.12f}); }

Material& GlowingMaterial() {
  // The colour goes above 1 to brighten what wears it, equally in all three channels so that the
  // hue stays the same.
  return SharedMaterial("glowing", {.color = {1.3f, 1.3f, 1.3f}, .gloss = 0.4f, .rim = 0.2f});
}

// This and the getters below return the same material at each call, so a change to it shows on
// everything that wears it. Scheme colours are kept apart, in the swatches.
Material& BallMaterial() { return SharedMaterial("ball", {.gloss = 0.6f, .rim = 0.3f}); }
Material& TrailMaterial() { return SharedMaterial("trail", {}); }
Material& PlatformMaterial() { return SharedMaterial("platform", {}); }
Material& PoleMaterial() { return SharedMaterial("pole", {.tile = "pole_plain", .gloss = 0}); }
Material& DeadlyMaterial() { return SharedMaterial("deadly", {.tile = "hazard"}); }
Material& SkyMaterial() { return SharedMaterial("sky", {}); }

void WireSchemes(colorManager& colors) {
  colors.mcRef = BallMaterial();
  colors.mcRefTransp = SharedMaterial("ball, see-through", {});
  colors.mcRefSuper = SharedMaterial(
      "ball in a super combo", {.color = Color::Hex(0xFF4A1F), .highlight = Color::Hex(0xFFE566)});
  colors.platformRef = PlatformMaterial();
  colors.baseCylinderRef = PoleMaterial();
  colors.badassRef = DeadlyMaterial();
  colors.trailRef = TrailMaterial();
  // Starts out with the same finish as the first trail, but its own name keeps it a separate
  // material that can be coloured on its own.
  colors.trailGlobal = SharedMaterial("second trail", {});
  colors.backgroundRef = SkyMaterial();
  // The five lists grow together, so from empty lists one index means one scheme in all of them:
  // index 3 is "dusk". Calling this twice would add the schemes again.
  for (const Scheme& scheme : kSchemes) {
    colors.mcC.emplace_back(Swatch(scheme, "ball", scheme.ball));
    colors.platform.emplace_back(Swatch(scheme, "platform", scheme.platform));
    colors.baseCylinder.emplace_back(Swatch(scheme, "pole", scheme.pole));
    colors.BadassRefList.emplace_back(Swatch(scheme, "deadly", scheme.deadly));
    // The sky is the one part with two colours: its top is the main colour and its foot travels as
    // the highlight.
    colors.background.emplace_back(Swatch(scheme, "sky", scheme.skyTop, scheme.skyFoot));
  }
}

}  // namespace content
