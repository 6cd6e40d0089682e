/*
 * Tests components that fit the screen: a safe area kept clear of cut-outs, banner and top bar, a
 * mover that does the like for other rectangles, and a scaler for canvases and cameras. Phone and
 * Launch both write the shared Screen::Current() and bring an engine of their own, so the cases
 * keep just one alive at a time. The last case takes its expected values from a fresh launch at
 * the same size instead of from fixed figures.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/ui/screen_reservations.h"
#include "shared/screen/safe_area_adjust.h"
#include "shared/screen/safe_zone_mover.h"
#include "shared/screen/screen_scaler.h"
#include "support/fake_device.h"
#include "support/test_engine.h"
#include "support/wiring.h"

using namespace hx;

namespace {

struct Strips final : BriskoSDK::BKService, BriskoSDK::IBannerSpace, BriskoSDK::ITopBarSpace {
  void Initialize() override { OnInitializationSuccess(); }
  float GetBannerHeight() const override { return banner; }
  std::optional<float> TopBarHeight() const override { return topBar; }
  float banner = 0;
  std::optional<float> topBar;
};

struct Phone {
  explicit Phone(int width, int height, Screen::Insets insets = {}) {
    // The members are built before this body, so the engine is already there when the size is set,
    // and the canvas gets its reference size after that.
    Screen::Current() = {.width = width, .height = height, .insets = insets};
    canvas.Add<Canvas>().SetReferenceSize({540, 960});
  }

  test::TestEngine engine;
  test::FakeDevice device;
  UiRect& canvas = UiRect::Of(Object::Create("Canvas"));
};

// The expected values are distances in pixels inward from the screen's edges: {0, 150, 0, 100.8}
// leaves 150 free at the bottom and 100.8 at the top.
void ExpectEdges(const UiRect& rect, Vec4 leftBottomRightTop) {
  const Vec4 edges(rect.ScreenRect().Min(), Screen::Current().Size() - rect.ScreenRect().Max());
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(edges[i], leftBottomRightTop[i], 0.01) << "edge " << i;
}

TEST(SafeAreaAdjust, KeepsClearOfCutOutsBannerAndTopBar) {
  // Insets are fractions of the screen. In the case named "insets" the bottom is the larger of 0.1
  // * 2000 = 200 and the banner's 150, not their sum, while the top adds up: 0.05 * 2000 = 100,
  // the bar's 100 and a margin of 10. Without insets, the 1080 x 2520 screen is given 4 percent at
  // the top, 100.8, and the 9:16 one nothing.
  const struct {
    const char* name;
    int width, height;
    Screen::Insets insets;
    float banner;
    std::optional<float> topBar;
    const char* model;
    Vec4 edges;
  } kCases[] = {
      {"9:16, plain", 1080, 1920, {}, 0, {}, "", {0, 0, 0, 0}},
      {"9:21, estimated cut-out", 1080, 2520, {}, 150, {}, "", {0, 150, 0, 100.8f}},
      {"3:4, top bar", 1500, 2000, {}, 0, 100, "", {0, 0, 0, 110}},
      {"insets",
       1000,
       2000,
       {0.01f, 0.02f, 0.05f, 0.1f},
       150,
       100,
       "iPhone14,2",
       {10, 200, 20, 210}},
      {"deep cut-out", 1000, 2000, {.top = 0.05f}, 0, {}, "iPhone15,2", {0, 0, 0, 125}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Phone phone(c.width, c.height, c.insets);
    // The model decides the last case, where a top inset of 0.05 * 2000 = 100 becomes 125.
    phone.device.facts.model = c.model;
    Strips& strips = Assets::Shared<Strips>("Strips");
    strips.serviceName = "Strips";
    strips.banner = c.banner;
    strips.topBar = c.topBar;
    test::CreateWired<BriskoSDK::BriskoMeta>([&](auto& root) {
      root._services = {strips};
      root.shouldAutoInit = false;
    });
    strips.Initialize();

    UiRect& safe = phone.canvas.AddChild("Safe");
    safe.Add<SafeAreaAdjust>();
    phone.engine.Frames(2);
    ExpectEdges(safe, c.edges);
  }
}

TEST(SafeAreaAdjust, WaitsForARealScreenThenAppliesOnceUnlessForced) {
  // A height of 60 is too small to be taken for a real screen, so the safe area waits instead of
  // fitting to it.
  Phone phone(1080, 60, {.top = 0.1f});
  UiRect& safe = phone.canvas.AddChild("Safe");
  const SafeAreaAdjust& adjust = safe.Add<SafeAreaAdjust>();
  Object& doomed = phone.canvas.AddChild("Doomed").Add<SafeAreaAdjust>().Owner();
  phone.engine.Frames(3);
  EXPECT_FALSE(adjust.isSafeAreaApplied);
  // Destroyed while still waiting; the fitting and the triggers below must do without it.
  DestroyNow(doomed);

  Screen::Current().height = 2000;
  phone.engine.Frames(3);
  // The size is unchanged and the inset doubled: unforced, the fit stays at 0.1 * 2000 = 200;
  // forced, it becomes 400.
  Screen::Current().insets.top = 0.2f;
  SafeAreaAdjust::TriggerOthers(false);
  ExpectEdges(safe, {0, 0, 0, 200});
  SafeAreaAdjust::TriggerOthers(true);
  ExpectEdges(safe, {0, 0, 0, 400});
}

TEST(SafeZoneMover, MovesAHangingRectangleOnceAndRefitsAnyOther) {
  Phone phone(1080, 2400);
  UiRect& hanging = phone.canvas.AddChild("Hanging").Dock(Align::Top, 100);
  UiRect& fitted = phone.canvas.AddChild("Fitted");
  UiRect& doomed = phone.canvas.AddChild("Doomed");
  // Has no canvas above it, which is logged and must not keep the others from being moved.
  UiRect& homeless = UiRect::Of(Object::Create("Homeless"));
  for (UiRect* rect : {&hanging, &fitted, &doomed, &homeless}) rect->Add<SafeZoneMover>();
  phone.engine.Frames(2);
  ExpectEdges(fitted, {0, 0, 0, 84.48f});
  EXPECT_TRUE(phone.engine.log.Has("\"Homeless\": a canvas is not set"));
  DestroyNow(doomed.Owner());

  // The hanging rectangle was moved down once, by 84.48, and keeps that place, whereas the fitted
  // one is laid out anew: 0.05 * 2400 = 120 at the bottom and 0.1 * 2400 = 240 at the top.
  Screen::Current().insets = {.top = 0.1f, .bottom = 0.05f};
  phone.engine.Wait(3.1);
  ExpectEdges(fitted, {0, 120, 0, 240});
  EXPECT_NEAR(hanging.ScreenRect().Max().y, 2400 - 84.48f, 0.01);
}

TEST(ScreenScaler, AdjustsEachObjectOnceOnANarrowScreen) {
  Phone phone(1080, 2400);
  // Survives both loads below, so being adjusted twice would show as a match other than 0.8; the
  // scene's own canvases are new with each load.
  Canvas& kept = phone.canvas.Owner().KeepAcrossScenes().Get<Canvas>()->SetMatch(1);
  Object::Create("Scaler").Add<ScreenScaler>();
  phone.engine.Frames();
  EXPECT_EQ(kept.Match(), 1) << "there is no camera to go by yet";

  Ref<Canvas> ignored, hidden;
  Scenes::Register("Game", [&] {
    Object::Create("Camera").Add<Camera>();
    ignored = Object::Create("Ignored").Add<Canvas>().SetReferenceSize({540, 960}, 1);
    ignored->Owner().Add<ScreenScalerIgnore>();
    Object& panel = Object::Create("Panels").SetActive(false).AddChild("Panel");
    hidden = panel.Add<Canvas>().SetReferenceSize({540, 960}, 1);
  });
  for (int load = 0; load < 2; ++load) {
    Scenes::Load(0);
    phone.engine.Frames(2);
    EXPECT_FLOAT_EQ(kept.Match(), 0.8f);
    EXPECT_EQ(ignored->Match(), 1);
    EXPECT_FLOAT_EQ(hidden->Match(), 0.8f) << "a panel is ready before it is first shown";
    EXPECT_EQ(Camera::Main()->narrowestAspect, 0.5625f);
  }
}

TEST(ScreenScaler, OnAScreenAsWideAsTheDesignWidensOnlyANarrowCamera) {
  Phone phone(1080, 1920);
  Canvas& canvas = phone.canvas.Owner().Get<Canvas>()->SetMatch(1);
  Camera& half = Object::Create("Half").Add<Camera>();
  // Half the width makes its view 540 x 1920, an aspect of 0.28, narrower than the design's
  // 0.5625. The whole screen has exactly 0.5625, so the other camera is left alone.
  half.rect = {0, 0, 0.5f, 1};
  const Camera& whole = Object::Create("Whole").Add<Camera>();
  Object::Create("Scaler").Add<ScreenScaler>();
  phone.engine.Frames();
  EXPECT_EQ(half.narrowestAspect, 0.5625f);
  EXPECT_EQ(whole.narrowestAspect, 0);
  EXPECT_EQ(canvas.Match(), 1);
}

/// What a launch at one size fits: a camera and a canvas that a narrow screen rescales, a canvas
/// that fits its reference whole, a safe area with room for a banner whose height follows the
/// screen, and a mover hanging below the estimated cut-out and another fitted to the safe area.
struct Launch {
  Launch(int width, int height) {
    // The inset of 0.02 is less than the banner's 0.05 of the height, so the banner decides the
    // bottom of the safe area at each size.
    Screen::Current() = {.width = width, .height = height, .insets = {.bottom = 0.02f}};
    // First, as in the boot scene, so that the safe area is laid out in the scaled units.
    Object::Create("Scaler").Add<ScreenScaler>();
    Strips& strips = Assets::Shared<Strips>("Strips");
    strips.serviceName = "Strips";
    test::CreateWired<BriskoSDK::BriskoMeta>([&](auto& root) {
      root._services = {strips};
      root.shouldAutoInit = false;
    });
    strips.Initialize();
    Object::Create("Camera").Add<Camera>();
    UiRect& fixed = UiRect::Of(Object::Create("Fixed"));
    scaled = fixed.Add<Canvas>().SetReferenceSize({540, 960}, 1);
    whole = UiRect::Of(Object::Create("Whole")).Add<Canvas>().SetReferenceSizeToFit({1080, 1920});
    safe = fixed.AddChild("Safe");
    safe->Add<SafeAreaAdjust>();
    hanging = UiRect::Of(whole->Owner()).AddChild("Hanging").Dock(Align::Top, 100);
    fitted = UiRect::Of(whole->Owner()).AddChild("Fitted");
    for (UiRect* rect : {hanging.Get(), fitted.Get()}) rect->Add<SafeZoneMover>();
    engine.Frames(2);
  }

  /// Everything that the fitting decides, in pixels where it is a place.
  std::vector<float> Measure() const {
    // A failure names a value by its index: 0 to 3 are the canvases and the camera, then come four
    // each for the safe, hanging and fitted rectangles.
    std::vector<float> values{scaled->Match(), scaled->ScaleFactor(), whole->ScaleFactor(),
                              Camera::Main()->narrowestAspect};
    for (const UiRect* rect : {safe.Get(), hanging.Get(), fitted.Get()}) {
      const Rect screen = rect->ScreenRect();
      values.insert(values.end(), {screen.x, screen.y, screen.width, screen.height});
    }
    return values;
  }

  // Hides the other Strips within Launch, its constructor included, since member bodies see the
  // whole class. The banner follows the screen's height, so a resize changes it too.
  struct Strips final : BriskoSDK::BKService, BriskoSDK::IBannerSpace {
    void Initialize() override { OnInitializationSuccess(); }
    float GetBannerHeight() const override { return 0.05f * Screen::Current().Size().y; }
  };

  test::TestEngine engine;
  test::FakeDevice device;
  Ref<Canvas> scaled, whole;
  Ref<UiRect> safe, hanging, fitted;
};

void ExpectSameFit(const std::vector<float>& actual, const std::vector<float>& expected) {
  // Leaves this function when the sizes differ, before the loop can read past the end of the
  // shorter list.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 0.01) << "value " << i;
}

TEST(ScreenFitting, AResizeFitsAsALaunchAtTheNewSizeAndNeverDrifts) {
  const std::pair<int, int> kSizes[] = {{540, 960}, {1280, 720}, {1080, 2400}, {480, 640}};
  for (const auto& [fromWidth, fromHeight] : kSizes) {
    for (const auto& [toWidth, toHeight] : kSizes) {
      // The widths all differ, so this skips just the pairs of a size with itself.
      if (fromWidth == toWidth) continue;
      SCOPED_TRACE(fmt::format("{}x{} to {}x{}", fromWidth, fromHeight, toWidth, toHeight));
      std::vector<float> atFrom, atTo;
      {
        // Ends with its block, before the next launch takes over the shared screen.
        const Launch fresh(fromWidth, fromHeight);
        atFrom = fresh.Measure();
      }
      {
        const Launch fresh(toWidth, toHeight);
        atTo = fresh.Measure();
      }
      Launch resized(fromWidth, fromHeight);
      // Going back and forth ten times lets small errors add up: a fit built on the previous one
      // instead of the original layout would drift beyond the 0.01 allowed. A single frame has to
      // be enough for each refit.
      for (int round = 0; round < 10; ++round) {
        Screen::Current().width = toWidth;
        Screen::Current().height = toHeight;
        resized.engine.Frames();
        ExpectSameFit(resized.Measure(), atTo);
        Screen::Current().width = fromWidth;
        Screen::Current().height = fromHeight;
        resized.engine.Frames();
        ExpectSameFit(resized.Measure(), atFrom);
      }
      // The movers' late alignments, at 1 s and 3 s, keep the new fit.
      resized.engine.Wait(3.1);
      ExpectSameFit(resized.Measure(), atFrom);
    }
  }
}

}  // namespace
