/*
 * Checks the helper that joins the kit's panels, the level events and the reward calls for the
 * rest of the game. Panels are opened and closed through the kit's UI events, and the helper turns
 * them into one state, covered or not, and announces its changes. The fixture builds the panels
 * first and then a helper wired to the same event objects. The last test does the same inside the
 * running game and watches the ball.
 */
#include <gmock/gmock.h>

#include "content/kit/kit.h"
#include "content/studio/studio_assets.h"
#include "game/core/mc.h"
#include "studio/bridge/game_helper.h"
#include "support/test_app.h"
#include "support/test_engine.h"
#include "support/wiring.h"

using namespace hx;
using namespace TarsenSDKAddition;
using testing::ElementsAre;
using Detector = BriskoUIPopupDetector;

namespace {

class Bridge : public testing::Test {
 protected:
  Bridge() {
    Build([] {
      content::Kit kit;
      kit.root.shouldAutoInit = false;
      // Three of these panels cover the game while open. PanelTopUI does not, although it is built
      // in the same way.
      for (const char* name :
           {"PanelFraudChecker", "PanelNoInternet", "PanelPreAdLoading", "PanelTopUI"}) {
        kit.AddBarePanel(name, content::kModalPanel);
      }
    });
    AddHelper();
    Detector::BriskoPopupActiveChanged.Add([this](bool active) { changes.push_back(active); });
  }

  // Separate from the constructor so that a test can make a second helper after destroying the
  // first.
  void AddHelper() {
    helper = test::CreateWired<GameHelper>([this](GameHelper& h) {
      h.tarsenEvents = content::GameEvents();
      h._uiEvent = ui;
    });
  }

  test::TestEngine engine;
  // Members are initialized in the order written, so the engine exists before the UI events are
  // asked for.
  BriskoSDK::UIGameEvent& ui = content::UiEvents();
  Ref<GameHelper> helper;
  std::vector<bool> changes;
};

TEST_F(Bridge, TheGameIsCoveredUntilTheLastWatchedPanelCloses) {
  ui.OpenPanel("PanelTopUI");
  EXPECT_FALSE(GameHelper::IsBriskoPopupActive());
  ui.OpenPanel("PanelNoInternet");
  ui.OpenPanel("PanelFraudChecker");
  // One watched panel is still open, so the game stays covered.
  ui.ClosePanel("PanelFraudChecker");
  EXPECT_TRUE(GameHelper::IsBriskoPopupActive());
  ui.ClosePanel("PanelNoInternet");
  // Only changes of the state are announced: two overlapping panels give one true and one false,
  // not two of each.
  EXPECT_THAT(changes, ElementsAre(true, false));

  ui.OpenPanel("PanelPreAdLoading");
  ui.ClosePanel("PanelPreAdLoading");
  EXPECT_THAT(changes, ElementsAre(true, false, true, false));
}

TEST_F(Bridge, ACloseWithoutANameIsJudgedOnTheNextFrame) {
  ui.OpenPanel("PanelNoInternet");
  // An empty name does not tell which panel closed, so the state stays as it was until the next
  // frame looks at it.
  ui.ClosePanel("");
  EXPECT_TRUE(GameHelper::IsBriskoPopupActive());
  engine.Frames();
  EXPECT_FALSE(GameHelper::IsBriskoPopupActive());
}

TEST_F(Bridge, ADestroyedHelperFallsSilentAndANewOneStartsUncovered) {
  ui.OpenPanel("PanelNoInternet");
  // Leaves a check waiting for the next frame, which must do nothing once the helper is destroyed.
  ui.ClosePanel("");
  DestroyNow(helper->Owner());
  EXPECT_FALSE(GameHelper::IsBriskoPopupActive());
  engine.Frames(2);
  // Opened while no helper exists, so nothing is announced, and the helper made afterwards does
  // not count it.
  ui.OpenPanel("PanelFraudChecker");
  AddHelper();
  EXPECT_FALSE(GameHelper::IsBriskoPopupActive());
  // The state also went back to false without an announcement when the helper was destroyed.
  EXPECT_THAT(changes, ElementsAre(true));
}

TEST_F(Bridge, TheFacadeReachesChannelsRemindersAndOffersWithoutAnyService) {
  std::string calls;
  // Each callback adds a word to `calls`, so the single string below checks both which calls are
  // made and in what order.
  GameHelper::SetRewardBonusCalls({.scheduleInactivityNotifications = [&] { calls += "remind "; },
                                   .tryShowEndGameRewardOffer =
                                       [&](Action onContinue) {
                                         calls += "offer ";
                                         // The offer passes control on by calling this; "continue"
                                         // therefore follows "offer".
                                         onContinue();
                                       }});
  content::GameEvents().evLevelStarted->AddListener(
      [&](int n) { calls += "level" + std::to_string(n) + " "; });
  // The value 3 is the one that the log names "Hard".
  const auto hard = static_cast<GameHelper::Difficulty>(3);

  GameHelper::OnLevelStart(4, true, hard);
  GameHelper::OnLevelComplete(4, false, 120, 0, hard, [&] { calls += "continue "; });
  GameHelper::SubmitData(4, {}, {}, {}, {}, [&](bool) { calls += "submitted "; });
  engine->Pause();
  engine->Resume();
  // The whole sequence asks for reminders three times. "submitted" is absent because `SubmitData`
  // does not run its callback here.
  EXPECT_EQ(calls, "level4 remind remind offer continue remind ");
  EXPECT_TRUE(engine.log.Has("[GameHelper]: --- Level 4 Start! boss Hard --- "));
  EXPECT_TRUE(engine.log.Has("--- Level 4 Complete! score:120 Hard --- "));
  EXPECT_TRUE(engine.log.Has("--- Submit: score: 4  ---"));
}

TEST(BridgeInTheGame, AKitPopupHoldsTheBallUntilItCloses) {
  test::TestApp app;
  app.Run("play start");
  const auto ballHeight = [] { return mc::Instance()->Owner().Position().y; };
  content::UiEvents().OpenPanel("PanelNoInternet");
  app.Wait(0.1);
  // The height is taken a moment after the panel opens and has to be exactly equal 0.3 seconds
  // later: a held ball does not move at all.
  const float held = ballHeight();
  app.Wait(0.3);
  EXPECT_EQ(ballHeight(), held);
  content::UiEvents().ClosePanel("PanelNoInternet");
  app.Wait(0.9);
  EXPECT_NE(ballHeight(), held);
}

}  // namespace
