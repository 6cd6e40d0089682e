/*
 * Tests small display components and helpers on a simulated engine. A case wires a component to an
 * object, changes time, focus or a button's state, and reads the effect from the object or the
 * log. Game time and real time are told apart by setting the time scale to 0.
 */
#include <gmock/gmock.h>

#include "engine/anim/animation.h"
#include "engine/ui/button.h"
#include "sdk/ui/ui_button_extension.h"
#include "shared/display/event_system_checker.h"
#include "shared/display/hide_on_animation_end.h"
#include "shared/display/screen_view.h"
#include "shared/display/text_floating_up.h"
#include "shared/display/timed_objects.h"
#include "shared/display/ui_button_content_switcher.h"
#include "shared/display/ui_rotate.h"
#include "shared/motion_ext.h"
#include "support/test_engine.h"
#include "support/wiring.h"

using namespace hx;
using test::CreateWired;

namespace {

class Display : public testing::Test {
 protected:
  test::TestEngine engine;
};

TEST_F(Display, AFinishedClipTakesItsObjectOffTheSpawnersList) {
  struct Spawner final : Component, ILiveObjectList {
    void RemoveLiveObject(Object& finished) override { removed += finished.Name(); }
    std::string removed;
  };
  Spawner& spawner = Object::Create("Spawner").Add<Spawner>();
  const auto addPopUp = [&](const std::string& clip) -> Ref<Animation> {
    Animation& animation =
        spawner.Owner().AddChild(clip).Add<Animation>().AddClip(Clip("Pop", 0.5f));
    auto& hider = animation.Owner().Add<HideOnAnimationEnd>();
    hider.anim = animation;
    hider.strName = clip;
    return animation;
  };
  const Ref<Animation> popUp = addPopUp("Pop");
  // Its clip is named "Pop" as well, so the hider looks for one that does not exist and must
  // report that once, not again with each frame.
  addPopUp("Other");
  // A clip that has not been played yet must not count as finished.
  engine.Wait(1);
  popUp->Play();
  engine.Wait(0.4);
  EXPECT_TRUE(popUp);
  engine.Wait(0.3);
  EXPECT_FALSE(popUp);
  EXPECT_EQ(spawner.removed, "Pop");
  EXPECT_EQ(engine.log.Count("there is no clip \"Other\""), 1);
}

TEST_F(Display, AFloatingTextAppliesItsCurvesToTheEndAndHidesAFrameLater) {
  TextFloatingUp& text = CreateWired<TextFloatingUp>([](TextFloatingUp& t) {
    t.Owner().Add<WorldText>();
    t.curvePos = Curve::Linear();
    t.curveA = Curve::Linear(1, 0);
    t.height = 8;
    t.time = 0.25f;
  });
  // Each step is a quarter of the 0.25 s: the text rises by 8 / 4 = 2 and its alpha falls by 0.25.
  // The fourth step shows the very end of both curves, and the fifth hides the text.
  for (int step = 1; step <= 4; ++step) {
    engine->Step(0.0625);
    EXPECT_NEAR(text.Owner().LocalPosition().y, 2 * step, 1e-4);
    EXPECT_NEAR(text.textMesh->GetColor().a, 1 - step / 4.0, 1e-4);
    EXPECT_TRUE(text.Owner().IsActive());
  }
  engine->Step(0.0625);
  EXPECT_FALSE(text.Owner().IsActive());
}

TEST_F(Display, SpinningGoesByRealTimeAndHidingByGameTime) {
  Object& object = Object::Create("Spinner");
  object.Add<UIRotate>();
  object.Add<HideAfter>();
  // Stops game time: the turning goes on through the frames below, while HideAfter does not run
  // down until the scale is 1 again.
  Time::SetScale(0);
  engine.Frames(180);
  EXPECT_NEAR(object.LocalEuler().z, 300, 0.1);
  EXPECT_TRUE(object.IsActive());
  Time::SetScale(1);
  engine.Wait(2.6);
  EXPECT_FALSE(object.IsActive());
}

TEST_F(Display, ContentFollowsASmartButtonFromTheStart) {
  Object &price = Object::Create("Price"), &lock = Object::Create("Lock");
  auto& switcher = CreateWired<UIButtonContentSwitcher>([&](UIButtonContentSwitcher& s) {
    s.SetEnabled(false);
    s.Owner().Add<Button>();
    s.buttonExtension = s.Owner().Add<BriskoSDK::UIButtonExtension>();
    s.disableWhenInactive = {price};
    s.enableWhenInactive = {lock};
  });
  // Changed while the switcher is disabled, so the switcher has to read the button's state on
  // being enabled rather than wait for the next change.
  switcher.buttonExtension->SetDisabled(true);
  switcher.SetEnabled(true);
  EXPECT_TRUE(!price.IsActive() && lock.IsActive());
  switcher.buttonExtension->SetDisabled(false);
  EXPECT_TRUE(price.IsActive() && !lock.IsActive());
}

TEST_F(Display, AStalledEventSystemIsReplacedAndAWorkingOneIsLeft) {
  CreateWired<EventSystemChecker>([](EventSystemChecker& checker) {
    checker._esTemplate = Template("Events", [](Object& o) { o.Add<EventSystem>(); });
  });
  const Ref<EventSystem> first = EventSystem::Current();
  // While the event system works, a change of focus must not add a second one.
  engine->LoseFocus();
  EXPECT_EQ(FindAll<EventSystem>().size(), 1u);
  first->SetEnabled(false);
  engine->RegainFocus();
  engine.Frames();
  EXPECT_FALSE(first);
  EXPECT_TRUE(EventSystem::Current());
}

TEST_F(Display, MotionAndColourHelpers) {
  using namespace HvKit::Extentions::MotionExt;
  Object& turret = Object::Create("Turret");
  const Object& target = Object::Create("Target").SetPosition({-3, 0, 0});
  // The target lies at 180 degrees and the turret points along its y axis, so it has to turn to
  // 90. The limit stops the first call at 60; the second needs just 30 more.
  LookAt2D(turret, target, 60);
  EXPECT_NEAR(turret.Euler().z, 60, 0.01);
  LookAt2D(turret, target, 60);
  EXPECT_NEAR(turret.Euler().z, 90, 0.01);
  // The plain direction, without that quarter turn: (1, -1) lies at -45 degrees.
  EXPECT_NEAR(LookAt2D_Angle(turret, Vec2(1, -1)), -45, 0.01);
  EXPECT_NEAR(Rotate({1, 0}, 90).y, 1, 1e-5);

  // Green counts as light and red as dark, so the channels are weighted, not averaged equally.
  EXPECT_EQ(InvertedBW({0, 1, 0}), kBlack);
  EXPECT_EQ(InvertedBW({1, 0, 0}), kWhite);
  // Leading units that are zero are left out and nothing is padded: 3607 s is 1 h, 0 min and 7 s.
  for (const auto& [seconds, text] : {std::pair{3607, "1:0:7"}, {65, "1:5"}, {7, "7"}}) {
    EXPECT_EQ(ToStringFormatted(TimeSpan::FromSeconds(seconds)), text);
  }

  // The owner is destroyed before the half second is up; the delayed call must notice that and log
  // it.
  SetActive(turret, false, 0.5f);
  DestroyNow(turret);
  engine.Wait(1);
  EXPECT_TRUE(engine.log.Has("its owner is gone"));
}

}  // namespace
