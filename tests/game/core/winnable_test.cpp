#include <gtest/gtest.h>

#include "base/random.h"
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

// The seed changes the layouts that a level draws, and where the Boosts and pumpkins go.
constexpr uint64_t kSeeds[] = {1, 7, 42};

TEST_F(Winnable, TheFirstFiftyLevels) {
  for (const uint64_t seed : kSeeds) {
    Random::Seed(seed);
    for (int level = 0; level < 50; ++level) {
      EXPECT_EQ(Play(level), UserState::EVENT) << "level " << level << ", seed " << seed;
    }
  }
}

TEST_F(Winnable, ASampleOfLaterLevels) {
  for (const uint64_t seed : kSeeds) {
    Random::Seed(seed);
    for (int level = 50 + static_cast<int>(seed); level <= 700; level += 37) {
      EXPECT_EQ(Play(level), UserState::EVENT) << "level " << level << ", seed " << seed;
    }
  }
}

TEST_F(Winnable, EveryHellStage) {
  const int stages = Config::Instance().helldata().length;
  ASSERT_GE(stages, 10);
  for (int stage = 1; stage <= stages; ++stage) {
    EXPECT_EQ(Play(20, stage), UserState::EVENT) << stage;
  }
}

}  // namespace
