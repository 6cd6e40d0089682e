#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "sdk/kit_fixture.h"
#include "sdk/ui/screen_reservations.h"
#include "sdk/ui/text_width_resizer.h"
#include "sdk/ui/ui_safe_area.h"

using namespace hx;

namespace BriskoSDK::test {
namespace {

// Plays both the banner and the top bar, so one registered service answers both lookups.
class Reservations final : public BKService, public IBannerSpace, public ITopBarSpace {
 public:
  std::optional<float> topBar;

  void Initialize() override { OnInitializationSuccess(); }
  float GetBannerHeight() const override { return 150; }
  std::optional<float> TopBarHeight() const override { return topBar; }
};

UiRect& OnACanvas() {
  Object& canvas = Object::Create("Canvas");
  canvas.Add<Canvas>();
  return UiRect::Of(canvas).AddChild("Child");
}

TEST(UISafeArea, KeepsClearOfCutOutsTheBannerAndOnRequestTheTopBar) {
  const struct {
    bool ignoreTopUI;
    std::optional<float> topBar;
    float top;
  } cases[] = {{true, 120, 2280}, {false, 120, 2160}, {false, std::nullopt, 2280}};
  for (const auto& [ignoreTopUI, topBar, top] : cases) {
    KitFixture kit;
    Screen::Current() = {
        .width = 1080, .height = 2400, .insets = {.top = 0.05f, .bottom = 80 / 2400.0f}};
    auto& reservations = kit.AddService<Reservations>("Ads");
    reservations.topBar = topBar;
    UiRect& rect = OnACanvas();
    auto& area = rect.Add<UISafeArea>();
    area._ignoreTopUI = ignoreTopUI;
    area._topUIHeight = 50;
    kit.Start();
    kit.engine.Frames(2);
    // The bottom inset of 80 plus the banner of 150 gives 230. At the top, 5% of 2400 leaves 2280,
    // and a top bar of 120 lowers that to 2160 unless it is ignored. The _topUIHeight of 50 shows
    // up in none of the results.
    EXPECT_NEAR(rect.ScreenRect().y, 230, 0.01);
    EXPECT_NEAR(rect.ScreenRect().Max().y, top, 0.01);

    int fittings = 0;
    area.OnSafeAreaChanged.Add([&] { ++fittings; });
    // GetBannerHeight still returns 150, so 80 + 100 = 180 proves that the height carried by the
    // event is used.
    reservations.OnBannerHeightChanged.Raise(100);
    kit.engine.Frames(3);
    EXPECT_NEAR(rect.ScreenRect().y, 180, 0.01);
    EXPECT_EQ(fittings, 1) << "its own change of size is no reason to fit again";

    DestroyNow(rect.Owner());
    // The area must unsubscribe when destroyed, since the service outlives it.
    EXPECT_TRUE(reservations.OnBannerHeightChanged.IsEmpty());
  }
}

TEST(TextWidthResizer, FollowsTheTextUpToItsMaximum) {
  hx::test::TestEngine engine;
  UiRect& rect = OnACanvas().Place(Align::Center, {0, 0}, {10, 40});
  Label& label = rect.Add<Label>();
  auto& element = rect.Add<LayoutElement>();
  // Starts disabled so that the later check proves the resizer switched it on to cap the width at
  // 200.
  element.SetEnabled(false);
  rect.Add<TextWidthResizer>();
  // A resizer with no Label beside it. The ref is expected to be empty at the end.
  const Ref<Object> withoutLabel = OnACanvas().Add<TextWidthResizer>().Owner();

  label.SetText("Hi");
  engine.Frames(2);
  EXPECT_EQ(rect.Width(), label.PreferredWidth());
  label.SetText("A text that is far wider than the maximum allows");
  engine.Frames(2);
  EXPECT_TRUE(element.IsEnabled());
  EXPECT_EQ(element.Preferred().x, 200);
  EXPECT_FALSE(withoutLabel);
}

}  // namespace
}  // namespace BriskoSDK::test
