/*
 * Lets the ball fall under physics and checks what real contacts do: pickups raise their stored
 * counters, and a wildly steered round still ends at the finish. StartFalling stores the level
 * before it loads the scene and then begins play. The tests steer by writing the tower's angle and
 * read the outcome from stored counters and mc::State while the engine runs.
 */
#include "base/random.h"
#include "game/core/tags.h"
#include "game/meta/message_box_panel.h"
#include "game/round_fixture.h"

using namespace hx;

namespace {

/// The ball falls under its real weight.
class RealBall : public RoundFixture {
 protected:
  void StartFalling(int level) {
    Stored::SetInt("currentLevel", level);
    Scenes::Load("Game");
    engine.Frames(2);
    UI::Instance()->GamePlay();
  }

  /// Turns the tower so that a point of it is in line with the ball.
  static void TurnToBall(Vec3 point) {
    const Vec3 local = Tower().Owner().WorldToLocal(point);
    // The ball sits at negative z, so a point already there needs no turn: local x = 0, z = -8
    // gives atan2 = 180 degrees and an angle of 0. A point at x = 8, z = 0 gives 180 - 90 = 90.
    Tower().currentAngle = 180 - std::atan2(local.x, local.z) * kRadiansToDegrees;
  }
};

TEST_F(RealBall, CatchesEveryKindOfPickupWhereTheTowerPutsIt) {
  UseLevelRow("0,0,1:1:0#2:7:0#3:6:0#1:0:0#1:0:0#1:0:0#1:0:0#1:0:0,0,0,");
  Assets::ProvideFile("tables/pumpin.csv", "row,rate");
  const std::pair<const char*, const char*> cases[] = {
      {TAG_COIN, "currentCoin"}, {TAG_CROWN, "currentCrown"}, {TAG_DIAMOND, "currentDiamond"},
      {TAG_BOOST, "BoostCount"}, {TAG_FLASH, "FlashCount"},   {TAG_PUMPIN, "GotPumpinCount"}};
  for (const auto& [tag, counter] : cases) {
    Stored::DeleteAll();
    StartFalling(49);
    const Ref<Object> pickup = FindByTag(tag);
    ASSERT_TRUE(pickup) << tag;
    const Ref<BoxCollider> trigger = pickup->GetInChildren<BoxCollider>();
    const AxisBox box = trigger->LocalBounds();
    TurnToBall(trigger->Owner().LocalToWorld((box.min + box.max) / 2.0f));

    Ball().currentPlayformId =
        std::ranges::find(Tower().platforms, pickup->Parent()) - Tower().platforms.begin();
    Ball().Owner().SetPosition({0, Layer().Position().y + 10, -8});
    Ball().setStartUp = false;
    EXPECT_TRUE(engine.WaitUntil([&] { return Stored::GetInt(counter) > 0; }, 0.5)) << tag;
  }
}

// Wild turns drive segments into the ball's side, which careful play never does.
TEST_F(RealBall, ReachesTheFinishUnderWildTurningAndRevives) {
  for (const int level : {0, 9, 49, 104}) {
    StartFalling(level);
    const auto flail = [&] {
      UI::Instance()->messagebox->Close();
      if (mc::State == UserState::DEAD) Ball().Revive();
      if (Random::Range(0, 6) == 0) Tower().currentAngle += Random::Range(-110.0f, 110.0f);
      return mc::State == UserState::EVENT;
    };
    EXPECT_TRUE(engine.WaitUntil(flail, 200)) << level;
    // The state alone would also be reached by a ball that had slipped past the finish, so its
    // height is checked against the last platform.
    EXPECT_GT(Ball().Owner().Position().y, Tower().platforms.back()->Position().y);
    mc::go2Next = false;
  }
}

}  // namespace
