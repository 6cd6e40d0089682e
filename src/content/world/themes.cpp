/*
 * Describes each theme as plain data and turns that data into theme objects with materials, a
 * background template and an effect template. A small function returns the look of one theme, and
 * AddTheme does the same work for each of them. Whatever a look leaves out becomes a null material
 * or the shared sky material. WireThemes makes the parents for backgrounds and effects, adds the
 * themes below the same root, and fills the list from which levels take theirs.
 */
#include "content/world/themes.h"

#include <optional>

#include <fmt/core.h>

#include "content/world/materials.h"
#include "content/world/scenery.h"
#include "game/view/change_themes.h"

namespace content {

using namespace hx;

namespace {

constexpr Color Rgb(uint32_t rgb, float alpha = 1) { return Color::Hex(rgb, alpha); }

/// A theme as data. What it leaves out follows the level's colour scheme.
struct Look {
  // Goes in front of the names of the look's materials and templates, so it has to differ from the
  // other looks' names.
  std::string name;
  ThemeType type;
  // When empty, the background is drawn with SkyMaterial() instead.
  std::optional<Sky> sky;
  /// Large and far away.
  std::vector<Flock> background;
  /// Small things adrift.
  Flock effect;
  // An empty finish here or in the three below reaches the theme as a null material.
  std::optional<Finish> pole;
  std::optional<Finish> plain;
  std::optional<Finish> deadly;
  std::optional<Finish> special;
  // Only the classic look keeps this default. AddTheme hands it on beside a base light that is the
  // same for every theme.
  Color light = kClear;
};

Flock Clouds(Color color) { return {"world/cloud", 5, 0.26f, {color}, 0.35f}; }

// The colours are taken by value and moved on, so callers can pass a braced list without a second
// copy.
Flock Sparkles(std::vector<Color> colors, int count = 12) {
  return {"shapes/sparkle", count, 0.028f, std::move(colors), 0.8f, 0.01f, 0, true};
}

// Fills in colour and tile only. A deadly finish that also glows has to be written out, as the
// boss look does.
Finish Hazard(uint32_t color) { return {Rgb(color), "hazard"}; }

// Leaves out the sky, all four finishes and the light, so any colour scheme can show through it.
Look Classic() {
  return {.name = "classic",
          .type = ThemeType::Defualt,
          .background = {Clouds(kWhite.WithAlpha(0.75f))},
          .effect = Sparkles({kWhite})};
}

Look Glass() {
  return {.name = "glass",
          .type = ThemeType::Boli,
          .sky = Sky{Rgb(0xE4F8FF), Rgb(0xB4DCFF), Rgb(0x9C9CFA)},
          .background = {{"world/crystal", 6, 0.11f, {kWhite.WithAlpha(0.7f)}, 0.35f, 0, 4}},
          .effect = {"world/snowflake", 16, 0.032f, {kWhite}, 0.8f, -0.04f, 30},
          .pole = Finish{Rgb(0xEAF7FF), "pole_ice", 0.2f, 0.1f},
          .plain = Finish{Rgb(0x12B4F2, 0.7f), "glass", 0.6f, 0.12f},
          .deadly = Hazard(0xFF3B6B),
          .light = {0.72f, 0.76f, 0.82f}};
}

Look Cake() {
  return {.name = "cake",
          .type = ThemeType::Cake,
          .sky = Sky{Rgb(0xD6F7EE), Rgb(0xBDEBF2), Rgb(0xD9C2FF)},
          .background = {{"world/lollipop", 4, 0.1f, {kWhite.WithAlpha(0.85f)}, 0.35f, 0, 5},
                         Clouds(Rgb(0xFFEAF5, 0.8f))},
          .effect = {"world/sprinkle",
                     18,
                     0.022f,
                     {Rgb(0xFF6FAE), Rgb(0xFFD43B), kWhite, Rgb(0x8468FF)},
                     0.8f,
                     -0.05f,
                     60},
          .pole = Finish{Rgb(0xFFFAF2), "pole_candy", 0.2f},
          .plain = Finish{Rgb(0xFFF1D6), "cake"},
          .deadly = Hazard(0xE82840),
          .light = {0.76f, 0.72f, 0.73f}};
}

// The one look with a finish for special pieces; in the other themes x_Panzi is null.
Look Space() {
  return {.name = "space",
          .type = ThemeType::TaiKong,
          .sky = Sky{Rgb(0xCDBFFF), Rgb(0x5546C4), Rgb(0x171250)},
          .background = {{"world/planet", 2, 0.2f, {kWhite}, 0.25f},
                         {"world/moon", 3, 0.08f, {kWhite, Rgb(0x8FE8FF), Rgb(0xFFB3D6)}, 0.15f},
                         {"shapes/round", 40, 0.005f, {kWhite}, 0.08f, 0, 0, true}},
          .effect = Sparkles({kWhite, Rgb(0xFFE98A), Rgb(0x8FE8FF)}, 14),
          .pole = Finish{Rgb(0xE3E6FF), "pole_station", 0.25f},
          .plain = Finish{Rgb(0xDDE3FA), "station", 0.3f},
          .deadly = Hazard(0xFF3B57),
          .special = Finish{.color = Rgb(0x14A8C9), .emission = Rgb(0x1F7080)},
          .light = {0.68f, 0.68f, 0.82f}};
}

Look City() {
  return {.name = "city",
          .type = ThemeType::ChenShi,
          .sky = Sky{Rgb(0xBFE6FF), Rgb(0xFFE6C9), Rgb(0xFFA98F)},
          .background = {{"world/balloon", 3, 0.1f, {kWhite}, 0.4f, 0.012f},
                         Clouds(kWhite.WithAlpha(0.7f))},
          .effect = {"world/bird", 7, 0.035f, {Rgb(0x6E679A, 0.7f)}, 0.6f, 0.005f},
          .pole = Finish{Rgb(0xFFF4E3), "pole_tower", 0.1f},
          .plain = Finish{Rgb(0x6670A8), "road"},
          .deadly = Hazard(0xFF4F2B),
          .light = {0.76f, 0.72f, 0.72f}};
}

Look Fruit() {
  return {.name = "fruit",
          .type = ThemeType::ShuiGuo,
          .sky = Sky{Rgb(0xFFF9CF), Rgb(0xFFE49C), Rgb(0xFFB673)},
          .background = {{"world/citrus",
                          6,
                          0.15f,
                          {Rgb(0xFFA63D, 0.75f), Rgb(0xFFE14D, 0.9f), Rgb(0xFF8F8A, 0.7f)},
                          0.35f,
                          0,
                          8}},
          .effect = {"world/leaf", 10, 0.04f, {Rgb(0x62CE3C), Rgb(0x2FB56B)}, 0.8f, -0.04f, 40},
          .pole = Finish{Rgb(0xFFFBE8), "pole_straw", 0.2f},
          .plain = Finish{Rgb(0x7ED636), "kiwi", 0.25f},
          .deadly = Hazard(0xF5333F),
          .light = {0.75f, 0.74f, 0.7f}};
}

Look DragonFruit() {
  return {.name = "dragon fruit",
          .type = ThemeType::ShuiGuo_HuoLongGuo,
          .sky = Sky{Rgb(0xE9FFD9), Rgb(0x9CE8C4), Rgb(0x35B8B0)},
          .background =
              {{"world/leaf", 7, 0.2f, {Rgb(0x2FB58A, 0.35f), Rgb(0xFFFFFF, 0.35f)}, 0.35f, 0, 3}},
          .effect = {"world/blossom", 10, 0.04f, {kWhite, Rgb(0xFFB8DC)}, 0.8f, -0.04f, 35},
          .pole = Finish{Rgb(0xFFC2DF), "pole_scales", 0.15f},
          .plain = Finish{Rgb(0xFFF8FA), "dragon_fruit"},
          .deadly = Hazard(0xFF5A1F),
          .light = {0.72f, 0.73f, 0.74f}};
}

// Shares its type with the classic look, so the type alone can't tell the two apart.
Look Boss() {
  return {.name = "boss",
          .type = ThemeType::Defualt,
          .sky = Sky{Rgb(0x150F38), Rgb(0x3D1552), Rgb(0xC4362E)},
          .background = {Clouds(Rgb(0x170C33, 0.45f))},
          .effect = {"world/bat", 6, 0.07f, {Rgb(0x120A2B, 0.85f)}, 0.6f, 0.02f},
          .pole = Finish{Rgb(0x4A3C85), "pole_bricks", 0.05f, 0.35f, Rgb(0xFF6A3D)},
          .plain = Finish{Rgb(0x9484E0), "flagstones"},
          .deadly = Finish{.color = Rgb(0xFF5A14), .tile = "hazard", .emission = Rgb(0x260500)},
          .light = {0.7f, 0.64f, 0.76f}};
}

Object& AddTheme(Object& parent, const Look& look) {
  // Joins the look's name and the part into the material's name: "glass" and "pole" give "glass
  // pole". A missing finish gives null, and no material is made for it.
  const auto material = [&](std::string_view part, const std::optional<Finish>& finish) {
    return finish ? &SharedMaterial(fmt::format("{} {}", look.name, part), *finish) : nullptr;
  };
  Theme& theme = parent.AddChild(look.name + " theme").Add<Theme>();
  theme.m_ThemeType = look.type;
  theme.m_ClinderMat = material("pole", look.pole);
  theme.m_Panzi = material("plain", look.plain);
  theme.m_DiePanzi = material("deadly", look.deadly);
  theme.x_Panzi = material("special", look.special);
  theme.m_baseLight = {0.72f, 0.72f, 0.78f};
  theme.m_ThemeLight = look.light;
  // The look is captured by copy because WireThemes passes temporaries, which are gone after the
  // call, while the template keeps its builder.
  theme.m_BackGround = Template(look.name + " background", [look](Object& root) {
    look.sky ? root.Add<SkyGradient>(*look.sky) : root.Add<SkyGradient>(SkyMaterial());
    // Each flock gets a Scenery component of its own on the same object, so a background can mix
    // several, such as planets, moons and stars.
    for (const Flock& flock : look.background) root.Add<Scenery>(flock);
  });
  // Copies just the one flock it needs, for the same reason as the background's copy.
  theme.m_Effect = Template(look.name + " effect",
                            [flock = look.effect](Object& root) { root.Add<Scenery>(flock); });
  return theme.Owner();
}

}  // namespace

void WireThemes(ChangeThemes& themes) {
  Object& root = themes.Owner();
  themes.m_BackGroundParent = root.AddChild("background");
  themes.m_EffectParent = root.AddChild("effect");
  themes.m_BackGroundBase = root.AddChild("plain sky");
  // This sky belongs to no theme and uses the same material as themes without a sky of their own.
  themes.m_BackGroundBase->Add<SkyGradient>(SkyMaterial());

  // Each theme is built once, and the sixteen places in the list share these seven objects, so a
  // change to one shows in every place that holds it. When the list is edited, keep classic at 13:
  // places 3 and 8 hold glass and dragon fruit, which leaves 13 as the only classic with remainder
  // 3.
  Object& classic = AddTheme(root, Classic());
  Object& glass = AddTheme(root, Glass());
  Object& cake = AddTheme(root, Cake());
  Object& space = AddTheme(root, Space());
  Object& city = AddTheme(root, City());
  Object& fruit = AddTheme(root, Fruit());
  Object& dragonFruit = AddTheme(root, DragonFruit());
  // Kept out of the list below, so a pick from m_Themes never gives the boss theme.
  themes.m_BossTheme = AddTheme(root, Boss());
  // By the sound of a smash: glass at 1 to 4, none at 6 to 9, stone at the rest. Levels five apart
  // share a pair of schemes, so each remainder by five has a classic theme to show them.
  themes.m_Themes = {classic,     classic, classic, glass, classic, city,    cake,  fruit,
                     dragonFruit, classic, city,    space, cake,    classic, space, classic};
}

}  // namespace content
