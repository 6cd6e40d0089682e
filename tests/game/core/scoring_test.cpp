/*
 * Checks how passes build up points and smashes, and what each pickup gives. StartBare sets up a
 * round on layer 1 with the score at zero, so the expected sums in the tests begin there. Passes
 * and landings are made through the fixture, while pickups are handed straight to the ball or
 * placed for a smash to collect. Pumpkin rewards are random, so the tests give a rate to one row
 * at most and the result is then certain.
 */
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "game/core/tags.h"
#include "game/meta/message_box_panel.h"
#include "game/meta/skins_list_info.h"
#include "game/round_fixture.h"

using namespace hx;

namespace {

class Scoring : public RoundFixture {
 protected:
  /// Plain layers only, so that no stray pickup joins in. The level's number is 3.
  void StartBare() {
    UseLevelRow("0,0,,12,0,");
    Open(2);
    Tower().begin = {Template("Bare", [](Object& layer) { layer.AddChild("Segment"); })};
    UI::Instance()->GamePlay();
    Land();
    // Leaves the ball on layer 1. The layer numbers expected below count from there: three passes
    // lead to 4, and a smash to 5.
    Pass();
    mc::score = 0;
  }

  static bool Shows(mc::SkinEffect effect) { return Ball().skinEffectList[effect]->IsActive(); }

  static void UsePumpkinRates(std::initializer_list<int> rates) {
    std::string table = "row,rate\n";
    for (const int rate : rates) table += "-," + std::to_string(rate) + "\n";
    Assets::ProvideFile("tables/pumpin.csv", table);
  }
};

// A pass is worth the level number times its place in the run: 3, 6, 9. The smash adds 12 as the
// fourth step and opens a layer, yet it neither lengthens scoreInRow nor counts as a move.
TEST_F(Scoring, ThreeClearPassesMakeTheNextLandingSmash) {
  StartBare();
  int moves = 0;
  Ball().evMovePerformed->AddListener([&] { ++moves; });
  Pass(2);
  EXPECT_TRUE(Shows(mc::kWarmAura));
  EXPECT_FALSE(Ball().IsSmashReady());
  Pass();
  EXPECT_TRUE(Shows(mc::kSuperAura));
  EXPECT_FALSE(Shows(mc::kWarmAura));
  EXPECT_EQ(mc::score, 3 + 6 + 9);

  const Ref<Object> segment = Land();
  EXPECT_EQ(mc::score, 3 + 6 + 9 + 12);
  EXPECT_EQ(Ball().scoreInRow, 3);
  EXPECT_EQ(Ball().currentPlayformId, 5);
  EXPECT_EQ(moves, 3);
  engine.Wait(3.2);
  // The smashed segment lives on for a while; the reference turns empty when it is destroyed.
  EXPECT_FALSE(segment);
  EXPECT_FALSE(Shows(mc::kSuperAura));
}

// A harmless segment would bring 12 here, a deadly one brings the plain 3.
TEST_F(Scoring, ASmashedDeadlySegmentScoresOnlyTheLevelNumber) {
  StartBare();
  Pass(3);
  Land(TAG_FAIL);
  EXPECT_EQ(mc::State, UserState::PLAYING);
  EXPECT_EQ(mc::score, 3 + 6 + 9 + 3);
  EXPECT_TRUE(Ball().setUpvelocity);
}

TEST_F(Scoring, ASmashCollectsTreasureButNotPumpkins) {
  StartBare();
  Pass(3);
  for (const char* tag : {TAG_COIN, TAG_COIN, TAG_CROWN, TAG_DIAMOND, TAG_PUMPIN}) PlacePickup(tag);
  Land();
  EXPECT_EQ(Stored::GetInt("currentCoin"), 2);
  EXPECT_EQ(Stored::GetInt("currentCrown"), 1);
  EXPECT_EQ(Stored::GetInt("currentDiamond"), 1);
  EXPECT_EQ(Stored::GetInt("GotPumpinCount"), 0);
}

// The boost goes from layer 1 to 6 and pays 3 times 2 up to 3 times 6. Near the end it has fewer
// layers to break: one layer before the finish it adds two to forceCount and leaves the finish
// standing.
TEST_F(Scoring, ABoostSmashesFiveLayersOnceAndTheFinishNeverBreaks) {
  Stored::SetString("strSkin", "10000001000000000000");
  Stored::SetInt("currentSkin", Base::kVampireSkin);
  StartBare();
  Ball().HandlePickup(PlacePickup(TAG_BOOST));
  EXPECT_TRUE(Find<SkinsListInfo>()->Batman->IsActive());
  engine.Wait(1);
  EXPECT_EQ(Ball().currentPlayformId, 6);
  EXPECT_EQ(mc::score, 6 + 9 + 12 + 15 + 18);
  EXPECT_EQ(Stored::GetInt("BoostCount"), 1);
  EXPECT_FALSE(Ball().isInBoost);
  Land();
  EXPECT_FALSE(Find<SkinsListInfo>()->Batman->IsActive());

  Pass(Tower().LastLayerIndex() - Ball().currentPlayformId - 1);
  const int smashes = Base::forceCount;
  Ball().Boost();
  engine.Wait(2.5);
  EXPECT_EQ(Base::forceCount, smashes + 2);
  EXPECT_TRUE(Tower().platforms.back()->IsActive());
}

// The flash lasts between 3.5 and 3.7 seconds. It empties the layer but does not count as a pass,
// so the ball is still on layer 1.
TEST_F(Scoring, AFlashOpensTheLayerAndSlowsTheBallUntilItRunsOut) {
  StartBare();
  Ball().HandlePickup(PlacePickup(TAG_FLASH));
  engine.Wait(3.5);
  EXPECT_EQ(Layer().ChildCount(), 0);
  EXPECT_EQ(Ball().currentPlayformId, 1);
  EXPECT_EQ(Ball()._rigidBody->drag, 6.2f);
  engine.Wait(0.2);
  EXPECT_LT(Ball()._rigidBody->drag, Ball().startDrag);
  EXPECT_FALSE(Ball().psFlash->IsActive());
}

// Only the fourth row has a rate, and it gives one stamina. Twenty draws must therefore add
// exactly 20; a draw of any other row would break the sum.
TEST_F(Scoring, APumpkinNeverDrawsARowWithoutRate) {
  UsePumpkinRates({0, 0, 0, 1});
  StartBare();
  const int stamina = Base::currentSpirit;
  for (int box = 0; box < 20; ++box) Ball().HandlePickup(PlacePickup(TAG_PUMPIN));
  EXPECT_EQ(Base::currentSpirit, stamina + 20);
  EXPECT_EQ(Stored::GetInt("GotPumpinCount"), 20);
}

TEST_F(Scoring, APumpkinTableWithoutRatesGivesFireworks) {
  UsePumpkinRates({0, 0});
  StartBare();
  Ball().pumpin();
  EXPECT_EQ(Audio::CountPlays("fireworks"), 1);
}

// Skin 6 needs nine pieces. After eight the text ends in 1, the ninth sets position 6 of strSkin,
// and the tenth goes to skin 7.
TEST_F(Scoring, PumpkinPiecesUnlockTheirSkinAndThenGoToTheNextOne) {
  UsePumpkinRates({0, 0, 0, 0, 0, 1});
  Stored::SetString("strSkin", "11000000000000000000");
  StartBare();
  for (int box = 0; box < 8; ++box) Ball().pumpin();
  EXPECT_TRUE(UI::Instance()->skinText->Text().ends_with(" 1"));
  EXPECT_FALSE(UI::Instance()->messagebox->activeSelf());
  Ball().pumpin();
  EXPECT_EQ(Stored::GetString("strSkin"), "11000010000000000000");
  EXPECT_TRUE(UI::Instance()->messagebox->activeSelf());
  Ball().pumpin();
  EXPECT_EQ(Stored::GetString("strMaterial"), "0,0,0,0,0,0,9,1,0,0,0,0,0,0,0,0,0,0,0,0");
}

}  // namespace
