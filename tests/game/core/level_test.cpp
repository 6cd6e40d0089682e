/*
 * Checks how a level's row in the grade table becomes a tower: first the plain counting functions,
 * then the layers, pickups, decorations and theme of a running game. Fixture cases set up a row,
 * then call Start, or Open followed by UI::GamePlay when something has to change between opening
 * the level and building its tower. Levels count from 0 and data rows from 1, so level 2 reads row
 * 3. The top layer, platforms[0], is at height 0 and the row's own layers follow it.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "game/core/csv.h"
#include "game/core/tags.h"
#include "game/meta/shop.h"
#include "game/round_fixture.h"
#include "game/view/change_themes.h"
#include "support/test_app.h"

using namespace hx;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

TEST(LevelPlan, HighLevelsGetExtraLayersAndTheBudgetOfTheLastRow) {
  std::string text = "level,degree1\n";
  for (int row = 1; row <= 300; ++row) text += "-," + std::to_string(row) + "\n";
  CSV table;
  table.loadDataPublic(text);

  // Up to level 300 the budget is the row's count plus the extra layers: level 300 wraps to row 1,
  // giving 1 + 50 + 15 = 66. Above that the count comes from the last row while the grades still
  // use the wrapped one: level 301 has grade 1 at 2, but a budget of 300 + 65 = 365.
  const struct {
    int level, grade4, grade5, grade6, budget;
  } cases[] = {{54, 0, 0, 0, 55},     {55, 1, 0, 0, 57},     {300, 50, 15, 0, 66},
               {301, 50, 15, 0, 365}, {450, 50, 30, 7, 387}, {900, 50, 30, 20, 400}};
  for (const auto& c : cases) {
    const int row = c.level % 300 + 1;
    EXPECT_EQ(CountGrades(table, row, c.level),
              (GradeCounts{0, row, 0, 0, c.grade4, c.grade5, c.grade6}));
    EXPECT_EQ(LayerBudget(table, row, c.level), c.budget) << c.level;
  }
}

TEST(LevelPlan, EasingStartsAfterTwiceTheBlessCountAndEndsAtLevelFifty) {
  // The position in the list is the grade, so this is one layer of grade 4 and two of grade 6.
  // With a bless count of 2, four fails change nothing and the fifth turns one grade 6 layer into
  // grade 3. However many fails follow, the total stays at three layers, all of grade 3 in the
  // end.
  const GradeCounts hard{0, 0, 0, 0, 1, 0, 2};
  const auto eased = [&](int level, int fails) {
    GradeCounts counts = hard;
    EaseAfterFails(counts, level, fails, 2);
    return counts;
  };
  EXPECT_EQ(eased(49, 4), hard);
  EXPECT_EQ(eased(49, 5), (GradeCounts{0, 0, 0, 1, 1, 0, 1}));
  EXPECT_EQ(eased(49, 2'000'000'000), (GradeCounts{0, 0, 0, 3}));
  EXPECT_EQ(eased(50, 5), hard);
}

class Level : public RoundFixture {
 protected:
  static std::vector<float> Heights() {
    std::vector<float> heights;
    for (const auto& layer : Tower().platforms) heights.push_back(layer->Position().y);
    return heights;
  }

  /// The index of the layer of each pickup with this tag.
  static std::vector<int> LayersWith(std::string_view tag) {
    std::vector<int> found;
    for (int i = 0; i <= Tower().LastLayerIndex(); ++i) {
      for (const Object* child : Tower().platforms[i]->Children()) {
        // Looks at direct children, and lists a layer once per match, so the size of the result is
        // the number of pickups.
        if (child->Tag() == tag) found.push_back(i);
      }
    }
    return found;
  }
};

TEST_F(Level, ACountedLevelStacksItsGradesAndEndsThePoleAtTheFinish) {
  UseLevelRow("0,0,,2,2,");
  Start();
  // The gap below a layer depends on that layer: 15 under the begin layer at -30, but 18 under the
  // hard one at -45.
  EXPECT_THAT(Heights(), ElementsAre(0, -15, -30, -45, -63, -81));
  EXPECT_THAT(Tower().begin, testing::Contains(Tower().platforms[2]->Source()));
  EXPECT_THAT(Tower().hard, testing::Contains(Tower().platforms[3]->Source()));
  EXPECT_EQ(Tower().platforms.back()->Tag(), TAG_FINISH);

  const Object& foot = *Tower().mainBranch->Children().back();
  float lowest = 0;
  const Mesh& mesh = *foot.Get<MeshRenderer>()->mesh;
  // Goes through the triangles and not the vertex list, so that a vertex no triangle uses cannot
  // count as the pole's end.
  for (const int i : mesh.triangles)
    lowest = std::min(lowest, foot.LocalToWorld(mesh.vertices[i]).y);
  EXPECT_NEAR(lowest, -81, 0.01);
}

TEST_F(Level, AHandMadeLayoutClampsRepeatsAndSurvivesDamage) {
  // Grade 9 is clamped to the hell layers, and "short", which lacks the three parts, repeats the
  // layer before it with its 45 degree turn. Variant 99 ends at mid[0], and "x:-1:y" falls back to
  // begin[0]. The unreadable "oops" is logged and the tower is still built.
  UseLevelRow("0,0,9:2:45#short#3:99:10#x:-1:y,0,0,0#0#oops");
  Start();
  EXPECT_THAT(Heights(), ElementsAre(0, -15, -33, -51, -68.5f, -83.5f));
  const auto& layers = Tower().platforms;
  EXPECT_EQ(layers[1]->Source(), Tower().hell[2]);
  EXPECT_EQ(layers[2]->Source(), Tower().hell[2]);
  EXPECT_NEAR(layers[2]->Euler().y, 45, 0.01);
  EXPECT_EQ(layers[3]->Source(), Tower().mid[0]);
  EXPECT_EQ(layers[4]->Source(), Tower().begin[0]);
  EXPECT_TRUE(engine.log.Has("\"oops\""));
}

TEST_F(Level, PickupsFollowTheLevelAndStayInsideAShortTower) {
  UseLevelRow("0,0,,4,0,");
  const struct {
    int level;
    std::vector<int> boosts;
    size_t flashes, pumpkins;
  } cases[] = {{3, {}, 0, 0}, {4, {1}, 0, 3}, {8, {5}, 0, 0}, {47, {3}, 0, 0}, {49, {3}, 1, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Start(c.level);
    EXPECT_EQ(LayersWith(TAG_BOOST), c.boosts);
    EXPECT_EQ(LayersWith(TAG_FLASH).size(), c.flashes);
    EXPECT_EQ(LayersWith(TAG_PUMPIN).size(), c.pumpkins);
  }

  // Pumpkins already collected are taken off the three of level 4, so two leave one. With skin
  // slots 6 and 7 owned besides slot 0, none are placed.
  Stored::SetInt("GotPumpinCount", 2);
  Start(4);
  EXPECT_EQ(LayersWith(TAG_PUMPIN).size(), 1u);
  Stored::SetString("strSkin", "10000011000000000000");
  Start(4);
  EXPECT_THAT(LayersWith(TAG_PUMPIN), ElementsAre());
}

TEST_F(Level, DecorationsAreKeptByLevelTypeAndTheme) {
  using Tags = std::vector<std::string>;
  const Template decorated("Decorated", [](Object& layer) {
    for (const char* tag : {TAG_WALL, TAG_WINDOW, TAG_FENCE, TAG_WARNING_LABELS, TAG_MINER_LAMP,
                            TAG_CHENSHI, TAG_FAIL_0, TAG_DRAGONFRUIT}) {
      layer.AddChild(tag).SetTag(tag);
    }
  });
  // Row n has type n - 1, so the type of a case can also be passed to Open as its level. Each row
  // has one layer of degree1, which makes platforms[1] the decorated one.
  Assets::ProvideFile("tables/GradeSet.csv", "level,type,degree1\n1,0,1\n2,1,1\n3,2,1");
  const struct {
    int type;
    ThemeType theme;
    Tags kept;
  } cases[] = {{0, ThemeType::Defualt, {TAG_MINER_LAMP}},
               {0, ThemeType::TaiKong, {TAG_MINER_LAMP, TAG_CHENSHI}},
               {1, ThemeType::ChenShi, {TAG_WALL, TAG_WINDOW, TAG_FAIL_0}},
               {2, ThemeType::ShuiGuo, {}},
               {2,
                ThemeType::ShuiGuo_HuoLongGuo,
                {TAG_FENCE, TAG_WARNING_LABELS, TAG_MINER_LAMP, TAG_DRAGONFRUIT}}};
  for (const auto& c : cases) {
    Open(c.type);
    // Both replacements must come after Open, which picks a theme for the level, and before
    // GamePlay, which builds the tower from them.
    Tower().begin = {decorated};
    ChangeThemes::m_chooseTheme()->m_ThemeType = c.theme;
    UI::Instance()->GamePlay();
    engine.Frames();
    Tags kept;
    for (const Object* child : Tower().platforms[1]->Children()) kept.push_back(child->Tag());
    EXPECT_THAT(kept, UnorderedElementsAreArray(c.kept));
  }
}

TEST_F(Level, ThemeAndSmashSoundFollowTheRow) {
  UseLevelRow("0,0,,4,0,");
  const struct {
    int level, theme, glass;
  } cases[] = {{0, 1, 1}, {5, 6, 0}, {10, 11, 2}, {14, 15, 2}, {15, 1, 1}, {29, 0, 2}};
  // The themes go round every fifteen levels: level 14 takes theme 15 and level 15 is back at
  // theme 1. Level 29 breaks the pattern with theme 0.
  for (const auto& c : cases) {
    Open(c.level);
    EXPECT_EQ(&ChangeThemes::m_chooseTheme()->Owner(), &*ChangeThemes::instance->m_Themes[c.theme]);
    EXPECT_EQ(Ball().isGlass, c.glass) << c.level;
  }
  ChangeThemes::instance->change(Base::kChallengeLevel, 3);
  EXPECT_EQ(&ChangeThemes::m_chooseTheme()->Owner(), &*ChangeThemes::instance->m_BossTheme);
}

TEST_F(Level, ALevelWithoutAThemeCanStillBePlayed) {
  Open();
  ChangeThemes::instance->m_Themes.clear();
  ChangeThemes::instance->m_BossTheme = nullptr;
  // With both lists of choices gone, this change finds no theme to apply, and the ball must still
  // pass two layers.
  ChangeThemes::instance->change(0, 1);
  UI::Instance()->GamePlay();
  Pass(2);
  EXPECT_EQ(Ball().currentPlayformId, 2);
}

TEST_F(Level, TheStartIsAnnouncedOnlyWhenThereIsStaminaToBuildATower) {
  Open(6);
  std::vector<int> announced;
  Tower().evLevelStarted->AddListener([&](int level) { announced.push_back(level); });
  const Ref<Object> startTap = FindByName("mainstart");
  // Hidden by hand, so that finding it active later shows that CloseGiftBox brought it back after
  // the refused start.
  startTap->SetActive(false);
  mc::setPrefs("spirit", 0);

  UI::Instance()->GamePlay();
  engine.Frames(5);
  EXPECT_EQ(mc::State, UserState::WAITTING);
  EXPECT_EQ(Tower().platforms.size(), 1u);
  EXPECT_EQ(Ball().Progress(), 0);
  UI::Instance()->CloseGiftBox();
  EXPECT_TRUE(startTap->IsActive());

  Stored::SetInt("inifiteSpirite", 1);
  UI::Instance()->GamePlay();
  EXPECT_EQ(mc::State, UserState::PLAYING);
  // A single entry proves that the refused start announced nothing. The number sent is the level
  // counted from 1, so level 6 gives 7.
  EXPECT_THAT(announced, ElementsAre(7));
}

TEST(RemoteDifficulty, RaisesTheGradesOfAHandMadeLevel) {
  test::TestApp app;
  Assets::ProvideFile("tables/GradeSet.csv", "level,manual\n1,\n2,\n3,1:0:0#2:0:0#5:0:0");
  // Equal minimum and maximum fix the growth at 1.25 per level, which is 2.5 at level 2. Raised by
  // 2, the grades 1, 2 and 5 become 3, 4 and 7, and 7 is clamped to the hell layers.
  app.Run(R"(set /remoteConfig/difficulty_mod true
             set /remoteConfig/difficulty_grow_per_level_min 1.25
             set /remoteConfig/difficulty_grow_per_level_max 1.25
             store currentLevel 2
             play start)");
  // 2.5 rounds to the even 2.
  const Base& tower = *Base::Instance();
  EXPECT_EQ(tower.platforms[1]->Source(), tower.mid[0]);
  EXPECT_EQ(tower.platforms[2]->Source(), tower.hard[0]);
  EXPECT_EQ(tower.platforms[3]->Source(), tower.hell[0]);
}

}  // namespace
