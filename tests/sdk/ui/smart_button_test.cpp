/*
 * Feeds presses, moves and releases to a button built on a canvas, and checks when they become
 * clicks in its plain, continuous and long-press modes. Other cases cover its registration with a
 * shared manager, its loading and disabled states and the shift of its face. Input is only fed
 * between frames, so the tests run frames after it before they read the results.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "sdk/ui/ui_button_extension.h"
#include "sdk/ui/ui_button_manager.h"
#include "support/test_engine.h"

using namespace hx;
using testing::ElementsAre;
using testing::IsEmpty;

namespace BriskoSDK::test {
namespace {

class SmartButton : public testing::Test {
 protected:
  static constexpr Vec2 kInside{270, 480};
  static constexpr Vec2 kOutside{20, 20};

  SmartButton() {
    // The manager and the spinner are assigned in the same Build call that adds the component,
    // ahead of the frames run below.
    Build([this] {
      Object& canvas = Object::Create("Canvas");
      canvas.Add<Canvas>();
      UiRect& rect = UiRect::Of(canvas).AddChild("Claim").Place(Align::Center, {0, 0}, {200, 100});
      face = rect.AddChild("Face").Add<Image>();
      rect.Add<Button>().onClick.Add([this] { ++clicks; });
      smart = rect.Add<UIButtonExtension>();
      smart->_buttonManager = registry;
      smart->_loadingIndicator = rect.AddChild("Spinner").Owner();
    });
    engine.Frames(2);
  }
  void Press(double seconds, Vec2 releaseAt = kInside) {
    Engine::Use<Input>().FeedPress(kInside);
    engine.Wait(seconds);
    Engine::Use<Input>().FeedRelease(releaseAt);
    engine.Frames(2);
  }

  // Members are built in this order, so the engine exists before the registry is looked up and
  // outlives the refs below.
  hx::test::TestEngine engine;
  UIButtonManager& registry = Assets::Shared<UIButtonManager>("Buttons");
  Ref<UIButtonExtension> smart;
  Ref<Image> face;
  int clicks = 0;
};

TEST_F(SmartButton, ClicksOnceAndOnlyWhenReleasedInside) {
  int announced = 0;
  registry.OnSmartButtonClicked.Add([&](UIButtonExtension&) { ++announced; });
  // Adds the button by hand although its _buttonManager is already set. One click must still be
  // announced once, and disabling the button must leave the list empty.
  registry.AddSmartButton(*smart);
  Press(0.1, kOutside);
  EXPECT_EQ(clicks, 0);
  Press(0.1);
  EXPECT_EQ(clicks, 1);

  smart->SetEnabled(false);
  Press(0.1);
  EXPECT_EQ(announced, 1);
  EXPECT_THAT(registry.SmartButtons(), IsEmpty());
}

// The button is 200 by 100 pixels and the drag threshold 12 pixels on this screen.
TEST_F(SmartButton, ClicksOnlyForAStillPressThatItTook) {
  CanvasGroup& group = smart->Owner().Add<CanvasGroup>();
  struct Case {
    std::string_view what;
    Vec2 releaseAt;
    bool usableAtPress;
    int clicks;
  };
  // The tremble moves about 7.8 pixels, below the threshold of 12, while the swipe moves 45 and
  // loses its click.
  for (const Case& one : {Case{"a tap that trembles", kInside + Vec2(6, -5), true, 1},
                          Case{"a swipe across it", kInside + Vec2(45, 0), true, 0},
                          Case{"a finger down as its popup opened", kInside, false, 0}}) {
    clicks = 0;
    group.interactable = one.usableAtPress;
    engine.Frames();
    Engine::Use<Input>().FeedPress(kInside);
    // This frame handles the press while the group may still be unusable. Turning the group on
    // before the release must not make that press count.
    engine.Frames();
    group.interactable = true;
    Engine::Use<Input>().FeedMove(one.releaseAt);
    Engine::Use<Input>().FeedRelease(one.releaseAt);
    engine.Frames(3);
    EXPECT_EQ(clicks, one.clicks) << one.what;
  }
}

TEST_F(SmartButton, AContinuousOneRepeatsEverFaster) {
  smart->IsContinuous = true;
  // The first 1.2 seconds give 2 clicks and the next 0.6 give 6 more. A hold of 0.4 gives none,
  // not even on release.
  for (const auto& [held, expected] : {std::pair{0.4, 0}, {1.2, 2}, {1.8, 8}}) {
    clicks = 0;
    Press(held);
    // An extra second after the release would expose repeats that fail to stop.
    engine.Wait(1);
    EXPECT_EQ(clicks, expected) << held;
  }
}

TEST_F(SmartButton, ALongPressClicksOnlyWhenHeldLongEnough) {
  std::vector<float> progress;
  smart->IsLongPress = true;
  smart->OnPressing = [&](float share) { progress.push_back(share); };
  Press(0.6);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(progress.back(), 0);
  // The release appends a final 0, so the share reached while holding is the entry before it.
  EXPECT_NEAR(progress.end()[-2], 0.6f, 0.05f);
  Press(2);
  // Holding for 2 seconds, well past the needed time, still clicks only once.
  EXPECT_EQ(clicks, 1);
}

TEST_F(SmartButton, LoadingDisablesItUntilItIsEnabledAgain) {
  std::vector<bool> changes;
  smart->OnInteractableStateChanged.Add([&](bool usable) { changes.push_back(usable); });
  smart->_imageColorInfos = {{face}};
  EXPECT_FALSE(smart->_loadingIndicator->IsActive());

  smart->SetLoading(true);
  // Already disabled by loading, so this second call must not report another change: the list ends
  // as one false and one true.
  smart->SetInteractableState(false);
  Press(0.1);
  EXPECT_TRUE(smart->_loadingIndicator->IsActive());
  EXPECT_EQ(face->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1})) << "the default disabled grey";
  EXPECT_EQ(clicks, 0);

  // Enabling the button also ends its loading state and hides the spinner.
  smart->SetDisabled(false);
  EXPECT_FALSE(smart->IsLoading() || smart->_loadingIndicator->IsActive());
  EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(SmartButton, ItsFaceSinksWhilePressedAndRisesWhenItIsHidden) {
  smart->_imageStateInfos = {{.image = face, .spritePressed = Sprite::White()}};
  Engine::Use<Input>().FeedPress(kInside);
  engine.Frames(2);
  EXPECT_EQ(face->Rectangle().AnchoredPosition().y, -2);
  // Hidden while still pressed, with no release and no frame in between, so the face must return
  // to 0 at once.
  smart->Owner().SetActive(false);
  EXPECT_EQ(face->Rectangle().AnchoredPosition().y, 0);
}

}  // namespace
}  // namespace BriskoSDK::test
