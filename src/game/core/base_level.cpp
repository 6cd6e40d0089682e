// Base: stacking the layers, the finish and the pole of a level.

#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/storage/stored.h"
#include "engine/ui/label.h"
#include "game/core/base.h"
#include "game/core/config.h"
#include "game/core/mc.h"
#include "game/core/objects.h"
#include "game/meta/hell_info_panel.h"
#include "game/meta/ui.h"
#include "game/view/change_themes.h"
#include "game/view/mesh_clip_functions.h"

using namespace hx;

namespace {

constexpr float kPoleSegmentHeight = 15;
/// The foot of the highest pole segment, and the number of segments from there down to height 0.
constexpr float kPoleTop = 60;
constexpr int kPoleSegmentsAboveTower = 5;
/// The finish is turned against the last layer as a layer of this grade would be.
constexpr int kFinishGrade = 4;

// Draws the direction and the size separately, so the rule's limits bound the size of the turn and
// not its sign.
float DrawTurnStep(const GradeRule& rule) {
  const bool isNegative = Random::Range(-5, 5) < 0;
  const auto step = static_cast<float>(Random::Range(rule.minTurn, rule.maxTurn));
  return isNegative ? -step : step;
}

}  // namespace

// Builds in a fixed order: the layers, then the finish below them, then the pole, whose length
// follows from the height the layers reached. Pickups come after that because they are attached to
// layers already in `platforms`.
void Base::CreateLevel() {
  mc::State = UserState::PLAYING;
  if (!Stored::Has("isFirstPlay")) SetShown(m_Beginer_RightLeft, true);

  const bool isHell = GameMode != 0;
  currentdata = isHell ? &Config::Instance().helldata() : &Config::Instance().basedata();
  // In a hell stage the mode number is itself the row of the hell table.
  const int row = isHell ? GameMode : Config::LevelRow(currentLevel);
  // The type must be known before any layer is placed, because HidePlatformsObject removes
  // decorations by it.
  gametype = currentdata->getInt(row, "type");
  currentColor = currentdata->getInt(row, "color");

  // A layout in the row takes precedence over counted grades.
  if (const auto layout = ReadLayout(*currentdata, row)) {
    _GenerateMode2(*layout);
  } else if (isHell) {
    _GenerateMode2({"0", "0", "0"});
  } else {
    _GenerateMode1(row, LayerBudget(*currentdata, row, currentLevel));
  }
  PlaceFinish();
  BuildPole();
  AddExtraBoosts(ReadExtraBoosts(*currentdata, row));
  if (!isHell) addStageBuff();

  mc& ball = *mc::Instance();
  ball.playFrontScenceEffect();
  ThemeChangeFirstPlatform();
  SetShown(firstPlatform, true);
  SetShown(mainBranch, true);
  ball.isActive = true;
  ShowRoundScreen();
}

void Base::ShowRoundScreen() {
  UI& ui = *UI::Instance();
  const bool isHell = GameMode != 0;
  if (isHell && ui.stageText) {
    ui.stageText->SetText(currentdata->getString(GameMode, "name"));
    ui.stageText->Owner().SetActive(true);
  }
  SetShown(ui.InfoBox, !isHell);
  if (ui.HelInfoBox) ui.HelInfoBox->Show(isHell);
  SetShown(ui.gameScence, true);
}

GradeCounts Base::PlanGrades(int row) const {
  GradeCounts counts = CountGrades(*currentdata, row, currentLevel);
  EaseAfterFails(counts, currentLevel, Stored::GetInt("FailCount"),
                 Config::Variable(Config::FailBlessCount));
  return counts;
}

// Lays the grades in rising order, with one budget for all of them together. If the first three
// grades have counts of 3, 4 and 5 and the budget is 8, it places 3, 4 and 1 layers and nothing of
// the later grades.
void Base::_GenerateMode1(int row, int budget) {
  GradeCount = PlanGrades(row);
  // The scene's own first layer does not pass through PlaceThemedLayer, so its decorations are
  // sorted out here.
  HidePlatformsObject(0);
  int placed = 0;
  for (int grade = 1; grade <= kHighestGrade; ++grade) {
    const std::vector<Template>& choices = TemplatesOf(grade);
    const GradeRule& rule = RuleOfGrade(grade);
    for (int i = 0; i < GradeCount[grade] && placed < budget; ++i, ++placed) {
      PlaceThemedLayer(choices, Random::Range(0, static_cast<int>(choices.size())), constructAngle);
      // Height and turn move on after the placing, so they describe the next layer, and after the
      // last one they are where PlaceFinish starts.
      currentYOffset -= rule.spacing;
      constructAngle += DrawTurnStep(rule);
    }
  }
}

void Base::_GenerateMode2(const std::vector<std::string>& layout) {
  // An entry without its three parts repeats the one before it.
  int grade = 1;
  int choice = 1;
  float turn = 0;
  float spacing = 0;

  HidePlatformsObject(0);
  for (const std::string& entry : layout) {
    if (const std::vector<std::string> parts = Split(entry, ':'); parts.size() >= 3) {
      grade = TruncateToInt(ReadCellPart(parts[0]));
      // The growth is added before the clamp, so the grade stays within the range of the templates
      // however large the growth is.
      if (_isDifficultyMod.Value()) grade = LevelDifficultyModifyNew(grade);
      grade = Clamp(grade, 1, kHighestOwnGrade);
      choice = TruncateToInt(ReadCellPart(parts[1]));
      turn = ReadCellPart(parts[2]);
      spacing = RuleOfGrade(grade).spacing;
    }
    // The turn is used as the layout gives it, not added to that of the layer before.
    PlaceThemedLayer(TemplatesOf(grade), choice, turn);
    currentYOffset -= spacing;
  }
}

// Adds a random growth that rises with the level index. At index 20 the default bounds of 0.04 and
// 0.15 give a draw from 0.8 to 3, which rounds to 1 to 3 extra grades. Index 0 adds nothing, and
// hell stages keep their grade.
int Base::LevelDifficultyModifyNew(int grade) const {
  if (GameMode != 0) return grade;
  const auto level = static_cast<float>(currentLevel);
  const float growth = Random::Range(_difficultyGrowPerLevelMin.Value() * level,
                                     _difficultyGrowPerLevelMax.Value() * level);
  return SaturatingAdd(grade, RoundToInt(growth));
}

const std::vector<Template>& Base::TemplatesOf(int grade) const {
  switch (grade) {
    case 1: return begin;
    case 2: return easy;
    case 3: return mid;
    case 5: return harder;
    case 6: return hell;
    // Grade 4 lands here, and so does any grade outside 1 to 6.
    default: return hard;
  }
}

Object& Base::PlaceLayer(const Template& source, float turn) {
  Object& layer = Instantiate(source, {.parent = Owner(),
                                       .position = Vec3(0, currentYOffset, 0),
                                       .rotation = FromEuler({0, turn, 0})});
  platforms.emplace_back(layer);
  return layer;
}

void Base::PlaceThemedLayer(const std::vector<Template>& choices, int choice, float turn) {
  Template source = EntryAt(choices, choice);
  // A choice that yields no template falls back on the first one; if that is missing too, no layer
  // is added.
  if (!source) source = EntryAt(choices, 0);
  if (!source) return Log::Error("[Game]: a grade has no layer template");

  Object& layer = PlaceLayer(source, turn);
  // PlaceLayer has just appended the layer, so the last index is its own.
  HidePlatformsObject(LastLayerIndex());
  _ApplyThemeChilds(layer);
}

void Base::PlaceFinish() {
  constructAngle += DrawTurnStep(RuleOfGrade(kFinishGrade));
  PlaceLayer(finish, constructAngle);
}

void Base::BuildPole() {
  const Ref<Theme> theme = ChangeThemes::m_chooseTheme();
  if (!theme) return;

  // With the finish at -40, 40 / 15 rounds up to 3, and 5 more make 8 segments. Their feet run
  // from 60 down to -45, just past the finish.
  const int count =
      CeilToInt(std::abs(currentYOffset / kPoleSegmentHeight)) + kPoleSegmentsAboveTower;
  for (int i = 0; i < count; ++i) {
    const Vec3 foot{0, kPoleTop - kPoleSegmentHeight * static_cast<float>(i), 0};
    Object& segment = Instantiate(UnitGeom, {.parent = mainBranch, .position = foot});
    GiveMaterial(segment, theme->m_ClinderMat);
    // Only the lowest segment can reach below the finish, so it alone gets a clipping plane, at
    // the finish's height.
    if (i == count - 1) segment.Add<MeshClipFunctions>().SetPlane(currentYOffset, FromEuler({}));
  }
}
