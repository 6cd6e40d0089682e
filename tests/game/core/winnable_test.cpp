#include <gtest/gtest.h>

#include "drive/auto_player.h"
#include "game/core/config.h"
#include "game/meta/message_box_panel.h"
#include "game/round_fixture.h"

using namespace hx;

namespace {

/// Whole rounds with real physics, steered through the pointer.
class Winnable : public RoundFixture {
 protected:
  UserState Play(int level, int hellStage = 0) {
    Stored::SetInt("currentLevel", level);
    mc::State = UserState::WAITTING;
    mc::go2Next = false;
    Scenes::Load("Game");
    engine.Frames(2);
    Base::GameMode = hellStage;
    UI::Instance()->GamePlay();

    drive::AutoPlayer player(drive::Outcome::Win);
    const auto steer = [&] {
      UI::Instance()->messagebox->Close();  // a pumpkin may have unlocked a skin
      player.Steer();
      return mc::State != UserState::PLAYING;
    };
    EXPECT_TRUE(engine.WaitUntil(steer, 300));
    player.LetGo();
    // A dig level also ends as a win on a deadly segment.
    EXPECT_EQ(Ball().currentPlayformId, Tower().LastLayerIndex());
    return mc::State;
  }
};

TEST_F(Winnable, TheFirstFiftyLevels) {
  for (int level = 0; level < 50; ++level) EXPECT_EQ(Play(level), UserState::EVENT) << level;
}

TEST_F(Winnable, ASampleOfLaterLevels) {
  for (int level = 59; level <= 700; level += 64) EXPECT_EQ(Play(level), UserState::EVENT) << level;
}

TEST_F(Winnable, EveryHellStage) {
  const int stages = Config::Instance().helldata().length;
  ASSERT_GE(stages, 10);
  for (int stage = 1; stage <= stages; ++stage) {
    EXPECT_EQ(Play(20, stage), UserState::EVENT) << stage;
  }
}

}  // namespace
