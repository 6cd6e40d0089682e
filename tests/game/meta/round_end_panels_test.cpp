/*
 * Checks the panels that follow a failed or a won round: the price of a revive, the hell stage's
 * percentages and the level-complete texts. The revive tests play a real round, fail it and go
 * through the UI, then compare mc::State with the revives left. The panel tests set the values
 * directly and show the panel on its own.
 */
#include "game/meta/game_over_panel.h"
#include "game/meta/revive_panel.h"
#include "screens_test.h"

using namespace hx;

using RoundEndPanels = test::ScreensTest;

// The price grows with each revive of the level. Of 2 revives the first takes 1; the second costs
// 2, so the 1 left is not enough and stays untouched. The video adds the missing one, and the
// automatic revive brings the count to 0. With infinite revives an empty count no longer matters.
TEST_F(RoundEndPanels, EachReviveOfALevelCostsOneMore) {
  Open();
  StartRound();
  mc::setPrefs("revivemoney", 2);
  Ball().Fail();
  EXPECT_EQ(ui().reviveCountText->Text(), "x1");
  ui().Revive(false);
  EXPECT_EQ(mc::State, UserState::PLAYING);
  EXPECT_EQ(Stored::GetInt("revivemoney"), 1);
  EXPECT_EQ(Stored::GetInt("ReviveUseCount"), 1);

  Ball().Fail();
  EXPECT_EQ(ui().reviveCountText->Text(), "x2");
  ui().Revive(false);
  EXPECT_EQ(mc::State, UserState::DEAD);
  EXPECT_EQ(Stored::GetInt("revivemoney"), 1);

  // A video makes up the difference, and the revive follows by itself.
  ui().ADRESULT = UI::kVideoForReviveMoney;
  ui().OnRewarded(true);
  EXPECT_EQ(mc::State, UserState::PLAYING);
  EXPECT_EQ(Stored::GetInt("revivemoney"), 0);
  EXPECT_TRUE(ui().gameScence->IsActive());

  mc::setPrefs("inifiteRevive", 1);
  Ball().Fail();
  ui().Revive(false);
  EXPECT_EQ(mc::State, UserState::PLAYING);
}

// The restart has already begun, so the revive must neither bring the ball back nor take one of
// the 3 revives.
TEST_F(RoundEndPanels, AReviveDuringARestartDoesNothing) {
  Open();
  StartRound();
  Ball().Fail();
  Ball().Restart();
  ui().Revive(false);
  engine.Wait(1);
  EXPECT_EQ(mc::State, UserState::WAITTING);
  EXPECT_EQ(Stored::GetInt("revivemoney"), 3);
}

TEST_F(RoundEndPanels, AHellStageFailsInPercentAndOffersOnlyTheRestart) {
  Open();
  Base::GameMode = 1;
  RevivePanel& panel = The<RevivePanel>();
  ui().gameScence->SetActive(true);
  panel.WithScores(40, 65, true).Show();
  EXPECT_EQ(panel._nowScoreText->Text(), "40%");
  EXPECT_FALSE(panel._newRecordText->Owner().IsActive());
  EXPECT_FALSE(panel._reviveBTN->IsActive());
  // The restart button appears about one second after the panel, here between 0.9 and 1.1 seconds.
  engine.Wait(0.9);
  EXPECT_FALSE(panel.restartBTN->IsActive());
  engine.Wait(0.2);
  EXPECT_TRUE(panel.restartBTN->IsActive());
}

TEST_F(RoundEndPanels, TheLevelCompletePanelShowsTheTimeAndTheNextSkin) {
  struct Case {
    int level;
    std::string owned;
    std::string text;
    float fill;
  };
  // The hint follows the next skin not owned: skin 1 comes at level 3, so level 1 fills a third of
  // the bar, and skin 2 comes at level 8. Skin 6 needs pieces, 3 of 9 here. With everything owned
  // the hint is hidden.
  const Case cases[] = {{1, "100000000000", "NEW SKIN AFTER THE NEXT 2 LEVELS", 1 / 3.0f},
                        {7, "110000000000", "NEW SKIN AFTER THE NEXT LEVEL", 7 / 8.0f},
                        {70, "111111000001", "PIECES STILL TO FIND: 6", 3 / 9.0f},
                        {70, "111111110001", "A SKIN WORTH $10 IS AMONG THE GIFTS", 1},
                        {70, "111111111111", "", 0}};
  Open();
  Base::setMaterialData(6, 3);
  // Both parts are cut to whole seconds before they are added: 12 + 30 = 42, while 12.9 + 30.5
  // would give 43.
  mc::startTime = WallClock::LocalNow() - TimeSpan::FromSeconds(12.9);
  mc::_durTime = 30.5;
  GameOverPanel& panel = The<GameOverPanel>();
  for (const auto& [level, owned, text, fill] : cases) {
    Base::currentLevel = level;
    Base::strSkin = owned + "00000000";
    // The panel fills in its texts when it becomes active, so it is switched off and on for each
    // case.
    panel.Owner().SetActive(false).SetActive(true);
    EXPECT_EQ(panel._finishTimeText->Text(), "Time: 42 s");
    ASSERT_EQ(panel.finishSkinText->Owner().IsActive(), !text.empty()) << owned;
    if (text.empty()) continue;
    EXPECT_EQ(panel.finishSkinText->Text(), text);
    EXPECT_FLOAT_EQ(panel.finishSkinBarProcess->FillAmount(), fill);
  }
}
