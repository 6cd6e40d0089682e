/*
 * Tests curves, gradients, the clip player Animation and the state machine Animator. Curves and
 * gradients are plain functions of time. The players advance with the engine's frames, so their
 * tests start a clip, let a known number of frames or seconds pass, and look at the object that
 * the clip drives.
 */
#include "engine/anim/animation.h"

#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/anim/gradient.h"
#include "support/test_engine.h"

namespace hx {
namespace {

// Moves the object itself, given by the blank path, along x from 0 to the target at even speed, so
// its position tells directly how far the clip has run.
Clip Slide(std::string name, float seconds, float to) {
  return Clip(std::move(name), seconds).Move("", {}, {to, 0, 0}, Curve::Linear());
}

TEST(Curve, PassesThroughItsKeysAndHoldsItsEnds) {
  // The keys are given out of order and have to be sorted. Between two keys the blend is smooth:
  // at 0.5, a quarter of the way from 0 to 10, it is 3 * 0.0625 - 2 * 0.015625 = 0.15625, hence
  // 1.5625. Times outside the keys take the nearest end.
  const Curve hill{{2, 10}, {0, 0}, {4, 4}};
  const std::pair<float, float> cases[] = {{-1, 0}, {0.5f, 1.5625f}, {2, 10}, {3, 7}, {9, 4}};
  for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(hill.Evaluate(time), value) << time;

  // A quarter of the way from 2 to 6 is 3. The two eased curves mirror each other at the middle,
  // and a curve without keys gives 0.
  EXPECT_FLOAT_EQ(Curve::Linear(2, 6).Evaluate(0.25f), 3);
  EXPECT_FLOAT_EQ(Curve::EaseIn().Evaluate(0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Curve::EaseOut().Evaluate(0.5f), 0.75f);
  EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Gradient, BlendsBetweenNeighbouringKeys) {
  const Gradient gradient{{0, kBlack}, {0.5f, kWhite}, {1, kClear}};
  EXPECT_EQ(gradient.Evaluate(-1), kBlack);
  // 0.75 lies halfway between the last two keys, so white and clear mix evenly.
  EXPECT_EQ(gradient.Evaluate(0.75f), kWhite * 0.5f);
  EXPECT_EQ(gradient.Evaluate(2), kClear);
}

TEST(Animation, ReadsZeroBeforeAndAfterAClipAndLeavesItsLastPose) {
  test::TestEngine engine;
  Object& object = Object::Create("object");
  Animation& animation = object.Add<Animation>().AddClip(Slide("slide", 1, 8));
  engine.Frames();
  EXPECT_EQ(animation.NormalizedTime("slide"), 0);

  animation.Play("slide");
  engine.Frames(30);
  // Playing a clip that already runs does not restart it: after 30 frames, half a second, it
  // stands at 0.5 and x at half of 8.
  animation.Play("slide");
  EXPECT_NEAR(animation.NormalizedTime("slide"), 0.5f, 1e-4f);
  EXPECT_NEAR(object.Position().x, 4, 1e-3f);

  // 61 frames in all, one more than the clip's second. Its time reads 0 again, but the object
  // stays at the last pose.
  engine.Frames(31);
  EXPECT_EQ(animation.NormalizedTime("slide"), 0);
  EXPECT_EQ(object.Position().x, 8);
}

TEST(Animation, RunsEachEventOncePerRoundAndStandsStillInAPause) {
  test::TestEngine engine;
  std::string heard;
  Animation& animation = Object::Create("object").Add<Animation>();
  // The events are added end first and still run by time. In 1.2 seconds a clip of 0.5 completes
  // two rounds and begins a third, which gives two pairs and an opening bracket.
  animation.AddClip(
      Clip("loop", 0.5f).Loop().At(1, [&](Object&) { heard += ")"; }).At(0, [&](Object&) {
        heard += "(";
      }));
  animation.Play();
  engine.Wait(1.2);
  EXPECT_EQ(heard, "()()(");

  engine->Pause();
  engine.Wait(1);
  EXPECT_EQ(heard, "()()(");
}

TEST(Animator, AnEndedStateStaysCurrentButLetsGoOfWhatItDrove) {
  test::TestEngine engine;
  Object& object = Object::Create("object");
  Object& child = object.AddChild("child").SetActive(false);
  Animator& animator = object.Add<Animator>().AddState(Clip("idle"));
  animator.AddState(Slide("show", 0.5f, 8).Activate("child", 0.5f, true));

  animator.Play(Animator::StringToHash("show"));
  engine.Wait(0.2);
  EXPECT_FALSE(child.IsActive());
  engine.Wait(0.8);
  EXPECT_TRUE(child.IsActive());
  EXPECT_TRUE(animator.IsInState("show"));
  // One second on a clip of half a second: the time keeps counting beyond 1 although the state has
  // ended.
  EXPECT_NEAR(animator.NormalizedTime(), 2, 0.05f);

  // If the ended state still drove the object, the next frame would put x back to 8.
  object.SetPosition({1, 0, 0});
  engine.Frames();
  EXPECT_EQ(object.Position().x, 1);

  // Switching the object off and on returns the animator to the state that was added first.
  object.SetActive(false).SetActive(true);
  EXPECT_TRUE(animator.IsInState("idle"));
}

TEST(Animator, FollowsTriggersBooleansAndClipEndsAndTellsTheStateItLeaves) {
  struct CountExits final : StateBehaviour {
    void OnStateExit(Animator&) override { ++count; }
    int count = 0;
  };
  test::TestEngine engine;
  const auto exits = std::make_shared<CountExits>();
  Animator& animator = Object::Create("object").Add<Animator>();
  // The transition without a source state is taken here from "open". The way from "closing" to
  // "closed" needs no parameter, just the end of its clip.
  animator.AddState(Clip("closed"))
      .AddState(Clip("open"))
      .AddState(Clip("closing", 0.5f))
      .AddTransition({.from = "closed", .to = "open", .parameter = "active"})
      .AddTransition({.to = "closing", .parameter = "Hide"})
      .AddTransition({.from = "closing", .to = "closed", .atEnd = true})
      .AddBehaviour("closing", exits);

  animator.SetBool("active", true);
  engine.Frames();
  EXPECT_TRUE(animator.IsInState("open"));

  animator.SetTrigger("Hide");
  engine.Wait(0.4);
  EXPECT_TRUE(animator.IsInState("closing"));
  EXPECT_EQ(exits->count, 0);

  // 0.7 seconds after the trigger the half-second clip is over, so the animator goes on to
  // "closed" and, as "active" is still set, to "open".
  engine.Wait(0.3);
  EXPECT_TRUE(animator.IsInState("open")) << "the trigger is used up, the boolean is not";
  EXPECT_EQ(exits->count, 1);
}

}  // namespace
}  // namespace hx
