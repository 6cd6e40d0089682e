/*
 * Checks the parts that tie the game to outside services, above all that the game goes on without
 * them. The tests on the bare engine have no kit to answer, so a wait must run out or a
 * continuation must be called directly. The tests on the whole app use scripted settings and look
 * at the values and calls that result.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "game/glue/firebase_remote_cached_value.h"
#include "game/glue/preloader.h"
#include "game/glue/reward_bonus_helper.h"
#include "game/glue/variable_setters.h"
#include "support/test_app.h"
#include "support/test_engine.h"

using namespace hx;

namespace {

// The four seconds cover both waits together. If each had its own four, the boot scene would still
// be active at 4.1 seconds.
TEST(Preloader, WithoutTheKitBothWaitsShareFourSeconds) {
  test::TestEngine engine;
  Scenes::Register("Boot", [] { Object::Create("Loader").Add<Preloader>(); });
  Scenes::Register("Game", [] {});
  Scenes::Load(0);
  engine.Wait(3.9);
  EXPECT_EQ(Scenes::Active().name, "Boot");
  engine.Wait(0.2);
  EXPECT_EQ(Scenes::Active().name, "Game");
}

TEST(RemoteValue, IsTheDefaultUntilTheFetchHasBroughtOne) {
  test::TestApp app;
  app.Run("set /remoteConfig/difficulty_grow_per_level_min 0.5");
  const FirebaseRemoteCachedValue<float> growth("difficulty_grow_per_level_min", 0.04f);
  EXPECT_EQ(growth.Value(), 0.04f);
  EXPECT_TRUE(app.WaitUntil([&] { return growth.Value() == 0.5f; }));
}

TEST(ToggleGameVariableOnActive, ReversedIsTrueWhileTheObjectIsOff) {
  test::TestEngine engine;
  auto& flag = Assets::Shared<TarsenSDK::BoolVariable>("flag");
  Object& object = Object::Create("Panel").SetActive(false);
  auto& toggle = object.Add<ToggleGameVariableOnActive>();
  toggle.variable = flag;
  toggle.isReverse = true;
  // The object was created inactive, so it has to go on and off once before the toggle sees it
  // being switched off.
  object.SetActive(true).SetActive(false);
  EXPECT_TRUE(flag.Value());
  object.SetActive(true);
  EXPECT_FALSE(flag.Value());
}

TEST(RewardBonusHelper, WithoutTheKitTheGameGoesOnAtOnce) {
  test::TestEngine engine;
  int continued = 0;
  RewardBonusHelper::TryShowEndGameRewardOffer([&] { ++continued; });
  RewardBonusHelper::TryShowMidGameBonusOffer();
  EXPECT_EQ(continued, 1);
}

TEST(RewardBonusHelper, AnEndedRoundShowsTheInterstitialThatIsDueAndThenGoesOn) {
  test::TestApp app;
  app.Run(R"(set /ads/service/earlyInterEnabled false
             set /ads/service/interStandardDelayFirst 0
             until 'TAP TO PLAY'
             play fail
             expect calls 'mediation.Show*standardInter')");

  // Just after that ad no other may show, and the continuation does not wait for one.
  int continued = 0;
  RewardBonusHelper::TryShowEndGameRewardOffer([&] { ++continued; });
  EXPECT_EQ(continued, 1);
  // The count is still 1, so the second offer went on without showing another ad.
  app.Run("expect-count calls 1 'mediation.Show*Inter'");
}

}  // namespace
