/*
 * Chooses a colour scheme and copies it into shared materials, so that what is drawn with them
 * changes together. LoadLevelRow sets a default `color`, TakeColorOfRow may replace it, and
 * ApplyScheme copies the result, so they must run in that order. HuiseOn and HuiseOff swap only
 * the ball's colours, and the trails are matched to the ball after each change.
 */
#include "game/view/color_manager.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/base.h"
#include "game/core/config.h"
#include "game/core/mc.h"
#include "game/core/objects.h"
#include "game/view/change_themes.h"

using namespace hx;

namespace {

void CopyColors(Ref<Material> target, Ref<Material> source) {
  // A missing source leaves the target with the colours it had.
  if (!target || !source) return;
  target->color = source->color;
  target->specColor = source->specColor;
}

}  // namespace

void colorManager::OnStart() {
  int row = LoadLevelRow();
  ChangeTheme(Config::Instance().basedata(), row, row);
  if (Base::GameMode != 0) {
    const CSV& stages = Config::Instance().helldata();
    // From here `row` holds the stage's colour value, used both as the theme index and as the base
    // table row for TakeColorOfRow. A stage beyond the table keeps the level's row.
    if (Base::GameMode <= stages.length) row = stages.getInt(Base::GameMode, "color");
    ChangeTheme(stages, Base::GameMode, row);
  }
  TakeColorOfRow(row);
  ApplyScheme();
}

void colorManager::ChangeThemes() {
  const int row = LoadLevelRow();
  if (Base::GameMode == 0) {
    TakeColorOfRow(row);
    ChangeTheme(Config::Instance().basedata(), row, row);
  } else {
    const CSV& stages = Config::Instance().helldata();
    // Replaces the default that LoadLevelRow took from the level number.
    color = 0;
    ChangeTheme(stages, Base::GameMode, stages.getInt(Base::GameMode, "color"));
  }
  ApplyScheme();
}

int colorManager::LoadLevelRow() {
  Base::LoadLevel();
  color = Base::currentLevel % kSchemeCount;
  return Config::LevelRow(Base::currentLevel);
}

void colorManager::TakeColorOfRow(int row) {
  Base::currentColor = Config::Instance().basedata().getInt(row, "color");
  // Level 23 starts with scheme 3; a table value of 5 replaces it, while 0 or less keeps it.
  if (Base::currentColor >= 1) color = Base::currentColor;
}

void colorManager::ChangeTheme(const CSV& table, int row, int themeIndex) {
  if (_themeChanger) _themeChanger->change(table.getInt(row, "type"), themeIndex);
}

void colorManager::ApplyScheme() {
  CopyColors(mcRef, EntryAt(mcC, color));
  CopyColors(platformRef, EntryAt(platform, color));
  CopyColors(baseCylinderRef, EntryAt(baseCylinder, color));
  CopyColors(badassRef, EntryAt(BadassRefList, color));
  CopyColors(backgroundRef, EntryAt(background, color));
  CopyColors(mcRefTransp, mcRefSuper);
  // Has to follow the copy into `mcRef`, whose colour the trails read.
  MatchTrailsToBall();
}

void colorManager::MatchTrailsToBall() {
  if (!mcRef) return;
  if (trailRef) trailRef->color = mcRef->color;
  if (trailGlobal) trailGlobal->color = mcRef->color;
}

void colorManager::HuiseOff() {
  isGlowing = false;
  CopyColors(mcRef, EntryAt(mcC, color));
  // Only the main colour moves: level 12 with a shift of 3 takes it from entry 5, while the
  // specular colour stays with `color`.
  const MaterialRef shifted = EntryAt(mcC, (Base::currentLevel + shift) % kSchemeCount);
  if (mcRef && shifted) mcRef->color = shifted->color;
  MatchTrailsToBall();
}

void colorManager::HuiseOn() {
  isGlowing = true;
  CopyColors(mcRef, mcRefSuper);
  MatchTrailsToBall();
}

void colorManager::ChangeColor() {
  // ApplyScheme works from `color` alone; the shift reaches the ball in HuiseOff.
  ++shift;
  ApplyScheme();
  if (spot && mcRef) spot->color = mcRef->specColor;
}

void colorManager::ChangeColorsLerped(Material& matRef, const Material& mat,
                                      const Material& matTo) {
  const Ref<mc> ball = mc::Instance();
  // The sine changes fast at first and then eases out: progress 0.5 already gives a blend of about
  // 0.71. Without a ball the result is `mat`.
  const float blend = std::sin((ball ? ball->Progress() : 0) * kPi / 2);
  matRef.color = Lerp(mat.color, matTo.color, blend);
  matRef.specColor = Lerp(mat.specColor, matTo.specColor, blend);
}
