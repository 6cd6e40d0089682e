#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/arguments.h"
#include "engine/scene/find.h"
#include "engine/ui/backdrop.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "support/test_app.h"

using namespace hx;

namespace {

// Each check of what a player sees passes the settings box as it is, and finds the fault it is for
// once the box is spoilt in that way.
TEST(ScreenChecks, EachFindsItsFaultAndOnlyThat) {
  struct Case {
    const char* check;
    std::function<void(test::TestApp& app, Object& box)> spoil;
    const char* found;
  };
  const Case cases[] = {
      {"expect-one-title",
       [](test::TestApp& app, Object&) {
         app.Run(R"(open PanelTest {"title": "Over the box"}
                    until "Over the box")");
         FindByName("PanelTest")->FindChild("Veil")->Get<Backdrop>()->SetEnabled(false);
       },
       "\"Settings\" on Canvas/SafeArea/SettingsBox/Card/Ribbon/Title can be read beside"},
      // A clear area that takes presses over the box's switches, which still show.
      {"expect-uncovered",
       [](test::TestApp&, Object& box) {
         UiRect::Of(box)
             .AddChild("Area")
             .Place(Align::Center, {0, 0}, {900, 600})
             .Add<Image>(kClear);
       },
       "is covered at its middle by Canvas/SafeArea/SettingsBox/Area"},
      {"expect-on-screen",
       [](test::TestApp&, Object& box) {
         UiRect& card = *box.FindChild("Card")->Get<UiRect>();
         card.SetAnchoredPosition(card.AnchoredPosition() + Vec2(400, 0));
       },
       "reaches past the screen's edge"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check);
    test::TestApp app;
    app.Run(R"(await mainstart 30
               tap SettingsButton
               await SettingsBox/Close)");
    app.Run("expect-tidy");
    c.spoil(app, *FindByName("SettingsBox"));
    for (const char* other :
         {"expect-fit", "expect-one-title", "expect-uncovered", "expect-on-screen"}) {
      if (std::string_view(other) == c.check) continue;
      app.Run(other);
    }
    EXPECT_THAT([&] { app.Run(c.check); },
                testing::ThrowsMessage<drive::Failure>(testing::HasSubstr(c.found)));
  }
}

}  // namespace
