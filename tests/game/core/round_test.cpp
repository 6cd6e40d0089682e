/*
 * Checks the rules of a round from start to end: pausing, failing, reviving, winning, restarting,
 * hell stages and the buying of world objects. The tests start a round through the fixture, drive
 * it with Pass and Land instead of waiting for the ball to fall, and then compare mc::State with
 * the stored counters. Where an effect is delayed, the engine has to run for a while before the
 * check. Tables must be provided before the scene that reads them is opened.
 */
#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "game/core/tags.h"
#include "game/meta/game_over_panel.h"
#include "game/meta/message_box_panel.h"
#include "game/meta/revive_panel.h"
#include "game/round_fixture.h"
#include "game/view/main_camera.h"
#include "studio/bridge/popup_detector.h"

using namespace hx;

namespace {

class Round : public RoundFixture {
 protected:
  static void ShowPopup(bool shown) {
    TarsenSDKAddition::BriskoUIPopupDetector::BriskoPopupActiveChanged.Raise(shown);
  }
  static bool IsLevelCompleteShown() { return Ball().finishMenu->Owner().IsActive(); }
};

// The resume comes between 0.5 and 0.7 seconds after the popup closes. Reopening at 0.4 seconds
// has to cancel it, or the ball would be moving again by the end of the two-second wait.
TEST_F(Round, APopupThatReopensInTimeKeepsTheRoundPaused) {
  Start();
  ShowPopup(true);
  ShowPopup(false);
  engine.Wait(0.4);
  ShowPopup(true);
  engine.Wait(2);
  EXPECT_TRUE(Ball()._rigidBody->IsKinematic());

  ShowPopup(false);
  engine.Wait(0.5);
  EXPECT_TRUE(mc::IsPaused());
  engine.Wait(0.2);
  EXPECT_FALSE(Ball()._rigidBody->IsKinematic());
}

// The resume waits on the ball, which a new scene replaces; the pause itself is kept by the class.
TEST_F(Round, ANewSceneIsNotLeftPausedByAPopupThatClosedJustBefore) {
  Start();
  ShowPopup(true);
  ShowPopup(false);
  // Loads the next scene while the delayed resume is still pending, so that resume can no longer
  // reach the ball it was meant for.
  Start(1);
  engine.Wait(2);
  EXPECT_FALSE(mc::IsPaused());
  EXPECT_FALSE(Ball()._rigidBody->IsKinematic());
}

// Both contacts arrive before the engine runs a frame, so the second one meets a round that has
// already failed and must not raise FailCount to 2.
TEST_F(Round, TwoDeadlyContactsInOneStepFailOnce) {
  Start();
  Pass();
  Land(TAG_FAIL);
  Land(TAG_FAIL);
  engine.Frames();
  EXPECT_EQ(mc::State, UserState::DEAD);
  EXPECT_EQ(Stored::GetInt("FailCount"), 1);
  EXPECT_EQ(Stored::GetInt("bestScore"), 1);
  EXPECT_TRUE(Ball().restartMenu->Owner().IsActive());
  EXPECT_TRUE(Ball().preventIconShowingVariable->Value());
  EXPECT_TRUE(Ball().preventAutoOpenPopupVariable->Value());
}

// On layer 0 there is no layer to go back to, so the first revive stays there and the landing
// after it uses up the shield. The second revive goes from layer 2 to 1, turns the tower back to 0
// and lifts the camera by 20.
TEST_F(Round, AReviveGoesBackALayerAndShieldsOneLanding) {
  Start();
  Land(TAG_FAIL);
  Ball().Revive();
  EXPECT_EQ(Ball().currentPlayformId, 0);
  Land();

  Pass(2);
  Land(TAG_FAIL);
  Tower().currentAngle = 90;
  const float cameraHeight = MainCamera::Instance()->Owner().Position().y;
  Ball().Revive();
  EXPECT_EQ(Ball().currentPlayformId, 1);
  EXPECT_EQ(Tower().currentAngle, 0);
  EXPECT_EQ(MainCamera::Instance()->Owner().Position().y, cameraHeight + 20);
  EXPECT_EQ(Stored::GetInt("ReviveCount"), 2);

  // The shielded landing costs the layer its collider instead of ending the round. The next deadly
  // landing kills again, which shows that the shield covers one landing only.
  Pass();
  Land(TAG_FAIL);
  EXPECT_EQ(mc::State, UserState::PLAYING);
  EXPECT_EQ(Layer().GetInChildren<MeshCollider>(), nullptr);
  EXPECT_FALSE(Ball().preventIconShowingVariable->Value());
  Pass();
  Land(TAG_FAIL);
  EXPECT_EQ(mc::State, UserState::DEAD);
}

// The repeated finish contact must not count twice: the level goes from 0 to 1 and the stamina
// from 4 to 5. The score of 1 survives into the next round, and go2Next is used up by starting it.
TEST_F(Round, AWinAdvancesOneLevelAndTheNextStartsByItselfWithTheScoreKept) {
  Start();
  mc::setPrefs("spirit", 4);
  Pass();
  Land(TAG_FINISH);
  Land(TAG_FINISH);
  engine.Wait(0.5);
  EXPECT_EQ(Stored::GetInt("currentLevel"), 1);
  EXPECT_EQ(Base::currentSpirit, 5);
  EXPECT_TRUE(IsLevelCompleteShown());

  Ball().NextStage();
  engine.Frames(2);
  EXPECT_EQ(mc::State, UserState::PLAYING);
  EXPECT_EQ(mc::score, 1);
  EXPECT_FALSE(mc::go2Next);
  EXPECT_GT(Ball()._rigidBody->Velocity().y, 0);
}

TEST_F(Round, ADigLevelIsWonOnADeadlySegmentAndDoesNotAdvance) {
  UseLevelRow("2,0,,8,0,");
  Start();
  Pass(2);
  Land(TAG_FAIL);
  engine.Wait(0.5);
  EXPECT_TRUE(IsLevelCompleteShown());
  EXPECT_EQ(Stored::GetInt("currentLevel"), 0);
  EXPECT_EQ(Stored::GetInt("currentDepth"), 2);
}

// The bounciness follows scoreNow, and it decides what a second landing on the same segment does.
// With 0.9 the ball bounces on; with 0 the round ends, as a death on the normal level and as a win
// on the dig level.
TEST_F(Round, ALandingOnTheSameSegmentAgainBouncesOnlyWhileTheBallKeepsItsSpring) {
  Assets::ProvideFile("tables/GradeSet.csv", "level,type,degree1\nnormal,0,8\ndig,2,8\n");
  const struct {
    int level;
    int scoreNow;
    float bounciness;
    UserState after;
  } cases[] = {
      {0, 3, 0.9f, UserState::PLAYING}, {0, 0, 0, UserState::DEAD}, {1, 0, 0, UserState::EVENT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", scoreNow " << c.scoreNow);
    Start(c.level);
    Ball().scoreNow = c.scoreNow;
    // The material takes its bounciness from scoreNow only when a frame runs.
    engine.Frames();
    EXPECT_EQ(Ball().mat->bounciness, c.bounciness);
    Object& segment = Land();
    EXPECT_EQ(mc::State, UserState::PLAYING);
    Ball().HandleLanding(segment);
    EXPECT_EQ(mc::State, c.after);
    EXPECT_TRUE(Ball().setUpvelocity);
  }
}

// Finishing level index 2 reaches level 3, which unlocks skin 1. The question about it keeps the
// level-complete panel away until the yes button is raised, and that answer also puts the skin on.
TEST_F(Round, AnUnlockedSkinHoldsTheLevelEndUntilItIsAnswered) {
  Start(2);
  Land(TAG_FINISH);
  engine.Wait(1);
  EXPECT_FALSE(IsLevelCompleteShown());
  UI::Instance()->messagebox->_yesButton->onClick.Raise();
  Ball().Next();
  engine.Wait(1);
  EXPECT_EQ(Stored::GetInt("currentSkin"), 1);
  EXPECT_EQ(Stored::GetInt("currentLevel"), 3);
  EXPECT_FALSE(UI::Instance()->messagebox->activeSelf());
}

// The box is already taken by another message, so no answer could ever come. The skin is still
// granted, and the level end must not wait.
TEST_F(Round, TheLevelEndsAtOnceWhenTheSkinQuestionCannotBeAsked) {
  Start(2);
  UI::Instance()->MessageBox("Busy", "", nullptr);
  Land(TAG_FINISH);
  engine.Wait(0.5);
  EXPECT_TRUE(Base::hasGotSkin(1));
  EXPECT_TRUE(IsLevelCompleteShown());
}

// With a price of 3, the first restart leaves 5 - 3 = 2 and the second stops at 0 instead of -1.
// The second Restart and the Revive arrive while the first restart is under way and must change
// nothing.
TEST_F(Round, ARestartIsChargedOnceAndNeverBelowZero) {
  std::string variables = *Assets::ReadFile("tables/variable.csv");
  // The 16 characters are the length of the text being replaced. If the table no longer held that
  // text, find would return npos and replace would throw, so the test cannot go on with the wrong
  // price.
  variables.replace(variables.find("EnterUseSpirit,1"), 16, "EnterUseSpirit,3");
  Assets::ProvideFile("tables/variable.csv", variables);
  Start();
  mc::setPrefs("spirit", 5);

  for (const int left : {2, 0}) {
    Pass();
    Land(TAG_FAIL);
    const Ref<mc> old = Ball();
    Ball().Restart();
    Ball().Restart();
    UI::Instance()->Revive(true);
    // The reference turns empty once the old ball is destroyed with its scene, so the checks below
    // see the new one.
    ASSERT_TRUE(engine.WaitUntil([&] { return !old; }));
    EXPECT_EQ(Stored::GetInt("currentSpirit"), left);
    EXPECT_EQ(mc::State, UserState::WAITTING);
    EXPECT_EQ(mc::score, 0);
    if (left > 0) UI::Instance()->GamePlay();
  }
  EXPECT_EQ(Stored::GetInt("sessionsCount"), 2);
}

// Two layers passed are kept as 40 percent, and the finish raises that to 100. Neither the failure
// nor the win touches the normal game's FailCount, level or stamina, and the next stage leads back
// to game mode 0.
TEST_F(Round, AHellStageKeepsItsBestPercentageAndLeavesTheLevelAlone) {
  Assets::ProvideFile("tables/GradeSetHell.csv", "stage,manual\n1,1:0:0#1:0:0#1:0:0#1:0:0");
  Open(25);
  Base::GameMode = 1;
  UI::Instance()->GamePlay();
  Pass(2);
  Land(TAG_FAIL);
  EXPECT_EQ(Base::getHellData(1), 40);
  EXPECT_EQ(Stored::GetInt("FailCount"), 0);

  Ball().Revive();
  Land(TAG_FINISH);
  engine.Wait(0.5);
  EXPECT_EQ(Base::getHellData(1), 100);
  EXPECT_EQ(mc::State, UserState::EVENT);

  const int stamina = Base::currentSpirit;
  Ball().NextStage();
  engine.Wait(0.5);
  EXPECT_EQ(Base::GameMode, 0);
  EXPECT_EQ(mc::State, UserState::WAITTING);
  EXPECT_EQ(Base::currentLevel, 25);
  EXPECT_EQ(Base::currentSpirit, stamina);
}

// Of 25, the first object takes 10 and leaves 15. The second costs 20, so the second LevelUp buys
// nothing and takes nothing.
TEST_F(Round, WorldObjectsAreBoughtInOrderWhileTheMoneyLasts) {
  Open();
  const Ref<Object> first = Object::Create("First").SetActive(false);
  const Ref<Object> second = Object::Create("Second").SetActive(false);
  Ball().objects = {first, second};
  Ball().currencyList = {10, 20};
  Ball().AddMoney(25);
  Ball().LevelUp();
  Ball().LevelUp();
  EXPECT_TRUE(first->IsActive());
  EXPECT_FALSE(second->IsActive());
  EXPECT_EQ(Stored::GetInt("currency"), 15);
}

}  // namespace
