/*
 * Checks what the player sees in the real scene: camera, colours, floating texts and reward icons.
 * The fixture removes gravity, so the ball moves only when a test moves it, and waiting lets
 * effects run out without the round going on. Effects are found through the ball's references or
 * by searching the scene.
 */
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/round_fixture.h"
#include "game/view/color_manager.h"
#include "game/view/main_camera.h"
#include "game/view/new_add_core_text.h"
#include "game/view/new_add_nan_gua_reward.h"
#include "game/view/pic_move_by_cruve.h"
#include "shared/display/text_floating_up.h"

using namespace hx;

namespace {

using View3D = RoundFixture;

TEST_F(View3D, TheCameraOnlyDescendsAndAShakeLeavesTheViewWhole) {
  Start();
  MainCamera& camera = *MainCamera::Instance();
  camera.isFolloving = true;
  Pass();
  engine.Frames();
  const Vec3 lowest = camera.Owner().Position();
  EXPECT_EQ(lowest, Vec3(0, Ball().Owner().Position().y + camera.Yoffset, -50));

  // The ball goes up while the view shakes. The camera must stay at its lowest point, and the
  // shake must move only the viewport rectangle, which is back in place once its 0.26 seconds are
  // over.
  Ball().Owner().SetPosition(Ball().Owner().Position() + kUp * 3.0f);
  camera.Shake(3, 0.26f);
  engine.Frames(3);
  EXPECT_NE(camera.selfCamera->rect.Min(), Vec2(0));
  engine.Wait(0.3);
  EXPECT_EQ(camera.selfCamera->rect.Min(), Vec2(0));
  EXPECT_NEAR(camera.selfCamera->rect.width, 1, 1e-5);
  EXPECT_EQ(camera.Owner().Position(), lowest);
}

TEST_F(View3D, TheSchemeIsTheRowsColourOrElseGoesRoundWithTheLevel) {
  // Level index 0 takes scheme 7 from its row, and index 1 has colour 0, so its own index gives
  // scheme 1. The ball's colour goes by the level in both cases, not by the scheme.
  Assets::ProvideFile("tables/GradeSet.csv", "level,color\n1,7\n2,0\n3,77");
  for (const auto& [level, scheme] : {std::pair{0, 7}, {1, 1}}) {
    Open(level);
    const colorManager& colors = *Ball().colorSchemen;
    EXPECT_EQ(colors.platformRef->color, colors.platform[scheme]->color);
    EXPECT_EQ(colors.mcRef->color, colors.mcC[level]->color);
  }
  Open(2);  // a scheme that does not exist throws nothing
}

TEST_F(View3D, ScoreTextsAreReusedAndPopUpsLimitedToThree) {
  Start();
  NewAddCoreText& texts = *Ball().m_newAddCoreText;
  for (int round = 0; round < 2; ++round) {
    texts.AddText(1);
    texts.AddText(2);
    EXPECT_EQ(FindAll<TextFloatingUp>().size(), 2u);
    engine.Wait(3);
  }
  // Four texts were added over two rounds, but only three objects exist, inactive ones included.
  EXPECT_EQ(FindAll<TextFloatingUp>(Search::IncludeInactive).size(), 3u);

  NewAddNanGuaReward& popUps = *Ball().m_newAddNanGuaReward;
  for (int i = 0; i < 5; ++i) popUps.Add("boost");
  engine.Frames();
  EXPECT_EQ(popUps.Owner().ChildCount(), 3);
}

TEST_F(View3D, ARewardIconFliesToItsCounterUnlessThatIsHidden) {
  Start();
  Ball().picMove("ticket");
  EXPECT_FALSE(Find<PicMoveByCruve>());

  Ball().picMove("spirit");
  const Ref<PicMoveByCruve> icon = Find<PicMoveByCruve>();
  // The flight takes about a second: at 0.95 the icon is within one unit of its target, and at
  // 1.05 it is destroyed, which makes the Ref false.
  engine.Wait(0.95);
  EXPECT_LT(glm::distance(icon->Owner().Position(), FindByTag("spriteTargetPos")->Position()), 1);
  engine.Wait(0.1);
  EXPECT_FALSE(icon);
}

}  // namespace
