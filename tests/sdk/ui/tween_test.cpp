/*
 * Runs tweens on a simulated engine and judges them by the values handed to their callbacks. The
 * cases share the fixture's tween component and list of values, and time moves on just when a case
 * steps the engine. The last case drives a loading view through the same component.
 */
#include <gmock/gmock.h>

#include "sdk/ui/loading_view.h"
#include "support/test_engine.h"

using namespace hx;
using testing::Each;
using testing::Le;

namespace BriskoSDK::test {
namespace {

using enum AnimationTween::EaseType;

class Tweens : public testing::Test {
 protected:
  hx::test::TestEngine engine;
  AnimationTween& tweens = Object::Create("Tweens").Add<AnimationTween>();
  std::vector<float> values;
  Callback<void(float)> note = [this](float value) { values.push_back(value); };
  void SetUp() override { engine.Frames(); }
};

TEST_F(Tweens, NeverStepBackOrOvershootAndEndExactly) {
  for (const auto ease : {Linear, EaseIn, EaseOut, EaseInOut, Elastic}) {
    values.clear();
    int completions = 0;
    // The second of its two frames ends well past the duration.
    tweens.AnimateFloat(
        "k", 1, 1.15f, ease == Elastic ? 1 : 0.0175f, note, [&] { ++completions; }, ease);
    EXPECT_GT(values.at(0), 1) << "the first update comes inside the call";
    engine.Wait(1.1);
    // Elastic's own curve passes 1, reaching 1.353553 at t = 0.15, so this bound holds because the
    // tween caps its values at the target.
    EXPECT_THAT(values, Each(Le(1.15f)));
    EXPECT_TRUE(ease == Elastic || std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(values.back(), 1.15f);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(Tweens, CurvesPassThroughTheirKnownPoints) {
  // The Bounce points lie one on each of its four arcs: at 0.8 the value is 1 - 7.5625 * 0.2 * 0.2
  // = 0.6975. Elastic at 0.15 is 1 + 2^-1.5.
  const std::tuple<AnimationTween::EaseType, float, float> cases[] = {
      {EaseIn, 0.5f, 0.25f},      {EaseOut, 0.5f, 0.75f},   {EaseInOut, 0.25f, 0.125f},
      {EaseInOut, 0.75f, 0.875f}, {Bounce, 0.04f, 0.0154f}, {Bounce, 0.2f, 0.06f},
      {Bounce, 0.5f, 0.234375f},  {Bounce, 0.8f, 0.6975f},  {Elastic, 0.15f, 1.353553f}};
  for (const auto& [ease, t, eased] : cases) {
    EXPECT_NEAR(AnimationTween::ApplyEasing(t, ease), eased, 1e-4) << t;
  }
}

TEST_F(Tweens, AKeyAlwaysNamesItsLatestTween) {
  tweens.AnimateFloat("k", 0, 1, 0.1f, {}, [] { FAIL() << "it was replaced"; });
  // The completion starts another tween under the key that is just finishing; clearing away the
  // finished one must not take the new one with it. Halfway from 5 to 6 gives the 5.5 below.
  tweens.AnimateFloat("k", 0, 1, 0, {}, [&] { tweens.AnimateFloat("k", 5, 6, 1, note); });
  engine.Wait(0.5);
  tweens.StopTween("k");
  engine.Wait(1);
  EXPECT_NEAR(values.back(), 5.5f, 0.05f);

  int updates = 0;
  // The first update comes inside this call, so the stop arrives before AnimateFloat() has
  // returned and must still hold afterwards.
  tweens.AnimateFloat("k", 0, 1, 1, [&](float) {
    ++updates;
    tweens.StopAllTweens();
  });
  engine.Wait(0.5);
  EXPECT_EQ(updates, 1);
}

TEST_F(Tweens, OnlyUnscaledOnesMoveWhileTheGameStandsStill) {
  Time::SetScale(0);
  // A frame has to pass at scale 0 first, because a tween's first update comes inside the call and
  // must be 0 as well.
  engine.Frames();
  Color color;
  tweens.AnimateFloat("game", 0, 1, 0.1f, note);
  tweens.AnimateColor(
      "real", kWhite, kClear, 0.1f, [&](Color now) { color = now; }, {}, Linear, true);
  engine.Frames(20);
  EXPECT_THAT(values, Each(0));
  EXPECT_EQ(color, kClear);
}

TEST_F(Tweens, ASpinnerKeepsTurningAndSnapsBackWhenHidden) {
  Object& spinner = Object::Create("Spinner").SetActive(false);
  auto& view = spinner.Add<LoadingView>();
  view._animationTween = tweens;
  view._loadingForeground = spinner;
  spinner.SetActive(true);
  engine.Wait(2.25);
  EXPECT_NEAR(spinner.LocalEuler().z, 90, 15);
  spinner.SetActive(false);
  engine.Wait(1.5);
  EXPECT_EQ(spinner.LocalEuler().z, 0);
}

}  // namespace
}  // namespace BriskoSDK::test
