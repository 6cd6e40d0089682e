/*
 * Checks the cards and the top bar that show the player's coins, boost and cashout: which of them
 * open, where they lie, and which row comes forward. Balances arrive as messages, cashout data
 * through a fetch, and the result is read from visible labels and screen rectangles. Time matters
 * throughout, since labels gather, rows take turns and cards slide; the waits of a test add up.
 * Positions have y pointing up, as the drags show, and a card's place is stored so that a later
 * launch finds it. The last test drives the focus manager alone, without the app.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "messages.h"
#include "meta/meta_service_manager.h"
#include "meta/widgets/panel_widget_controller.h"
#include "meta/widgets/ui_panel_widget_controller.h"
#include "shared/numbers/number_manager.h"

namespace BriskoSDK {
namespace {

using namespace hx;

constexpr const char* kAllRows =
    R"({"WidgetCashOutEnabled": true, "WidgetCoinBoosterEnabled": true})";

class WidgetTest : public MetaTest {
 protected:
  static PanelWidgetController& Widget() { return The<PanelWidgetController>(); }
  /// In pixels.
  static Rect PlaceOf(const CoinCardController& card) {
    // Measures the card's own object, not the panel around it.
    return UiRect::Of(*card._widgetObject).ScreenRect();
  }
  /// What the card shows through its mask, and then on its badge.
  std::string ShownAfter(double seconds) {
    app.Wait(seconds);
    // The badge is added only while its object is active, so "0 #2" reads as a row showing 0 and a
    // badge showing 2, and a plain "0" means no badge.
    const Ref<NotificationIcon> badge = Widget()._notificationIcon;
    return TextIn("Mask") + (badge->Owner().IsActive() ? " #" + badge->_text->Text() : "");
  }
  void SetCashout(std::string_view settings) {
    Run(fmt::format("set /backend/cashout {}", settings));
    // The backend's new cashout settings are unknown to the app until it fetches them.
    Service().FetchGameData();
  }
};

TEST_F(WidgetTest, TheSettingsChooseThePanelsAndTheRows) {
  Start();
  EXPECT_FALSE(Widget()._extensionArea->Owner().IsActive());
  // 200 is the height for a single row; a card that can be extended has 250.
  EXPECT_EQ(Widget()._imageBackground->Height(), 200);
  EXPECT_FALSE(IsOpen("PanelTopUI") || IsOpen("PanelWidgetUI"));

  Run("restart");
  Start(R"({"WidgetCoinBalanceEnabled": false, "WidgetCoinBoosterEnabled": true})");
  EXPECT_EQ(ShownAfter(0), "BOOST");

  Run("restart");
  Start(R"({"WidgetCoinBalanceEnabled": false, "IsTopUIEnabled": true})");
  EXPECT_TRUE(IsOpen("PanelTopUI"));
  EXPECT_FALSE(IsOpen("PanelWidget"));
  // With no row switched on the panel stays closed, so it is shown by hand to check that its face
  // still opens the app.
  Widget().Owner().SetActive(true);
  app.Wait(1);
  Run("tap PanelWidget/Face");
  EXPECT_EQ(Count("calls", "StartActivity"), 1);
}

TEST_F(WidgetTest, NewCoinsGatherOnTheLabelsBeforeTheyAreCountedIn) {
  Start(R"({"IsTopUIEnabled": true, "IsWidgetEnabled": true})");
  const auto expectAll = [&](const char* cards, const char* bar) {
    EXPECT_THAT(TextIn("PanelWidget"), testing::MatchesRegex(cards));
    EXPECT_THAT(TextIn("PanelWidgetUI"), testing::MatchesRegex(cards));
    EXPECT_EQ(TextIn("PanelTopUI"), bar);
  };
  Poll({BalanceMessage("a", 5, 5)});
  app.Wait(1.5);
  Poll({BalanceMessage("b", 12, 7)});
  app.Wait(1.8);
  // The second gain came before the first was counted in, so both stand on one label as 5 + 7 = 12
  // beside the old 0.
  expectAll(R"(\+12\|(1\|)?0)", "0|+12");
  app.Wait(4);
  expectAll("12", "12");

  Poll({BalanceMessage("c", 9, -3)});
  app.Wait(1);
  // A loss skips the label on this card, which goes straight to 9. The other two hold -3 beside
  // the old 12 first.
  EXPECT_EQ(TextIn("PanelWidget"), "9");
  EXPECT_EQ(TextIn("PanelWidgetUI"), "-3|12");
  EXPECT_EQ(TextIn("PanelTopUI"), "12|-3");
}

TEST_F(WidgetTest, MissingNumbersAndAMissingNotificationManagerAreSkipped) {
  Start(R"({"IsTopUIEnabled": true, "IsWidgetEnabled": true})");
  Service()._numberManager->resources.clear();
  The<MetaServiceManager>()._notificationManager = nullptr;
  // Repeats the set-up with the manager gone. The message after it must still get as far as the
  // stored balance.
  The<MetaServiceManager>().Initialize();
  Poll({BalanceMessage("a", 5, 5)});
  app.Wait(3);
  EXPECT_EQ(Stored::GetString("BriskoSDK_CoinBalance"), "5");
}

TEST_F(WidgetTest, EachViewHasItsOwnSwitchForOpeningTheApp) {
  Start(R"({"IsTopUIEnabled": true, "IsNotificationsEnabled": true,
            "ShouldOpenBkAppFromWidget": false, "ShouldOpenBkAppFromMessages": false})");
  Poll({PlainMessage("news")});
  Run(R"(tap Notification
         tap BalanceRow
         tap PanelTopUI/Bar)");
  // Only the tap on the top bar opens the app, as its switch is the one not turned off.
  EXPECT_EQ(Count("calls", "StartActivity"), 1);
}

TEST_F(WidgetTest, NothingLiesOnTheGamesOwnControls) {
  Run("size 540x1200");
  Start(R"({"IsNotificationsEnabled": true})");
  Poll({PlainMessage("news")});
  app.Wait(0.5);
  EXPECT_LT(VisibleBounds(*FindByName("Notification")).Max().y,
            VisibleBounds(*FindByName("SettingsButton")).y);

  Run("tap GiftsButton");
  // The card is gone while the gifts are open and comes back when they are closed.
  EXPECT_EQ(ShownAfter(0.5), "");
  Run("tap Close");
  EXPECT_EQ(ShownAfter(0.5), "0");

  // A popup of the game dims and covers the card as it does the game, and its veil takes the taps.
  const Object& track = *Widget()._widgetObject->Parent();
  Run("tap SettingsButton");
  app.Wait(0.5);
  const Canvas& game = FindByName("SettingsBox")->GetInParents<Canvas>()->Root();
  EXPECT_TRUE(track.Get<Canvas>()->OverridesSorting());
  // The lower order draws the card beneath the popup, and without blocking raycasts it lets taps
  // through. Both must be undone when the popup closes.
  EXPECT_LT(track.Get<Canvas>()->SortOrder(), game.SortOrder());
  EXPECT_FALSE(track.Get<CanvasGroup>()->blocksRaycasts);
  Run("tap SettingsBox/Close");
  app.Wait(0.5);
  EXPECT_FALSE(track.Get<Canvas>()->OverridesSorting());
  Run("tap BalanceRow");
}

TEST_F(WidgetTest, CardsSnapToAnEdgeAndEachRemembersItsOwnPlace) {
  Start(R"({"IsWidgetEnabled": true, "widgetMargin": 1000})");
  const Rect home = PlaceOf(Widget());
  EXPECT_NEAR(home.x, 0, 0.01);
  // 300 pixels to the right carry the card past the middle of the 540 wide screen, so it goes to
  // the right edge; the 100 of the other card do not. The 2000 go beyond either end and test the
  // vertical limits.
  Run("drag PanelWidget/Card 300 2000");
  Run("drag PanelWidgetUI/Card 100 -2000");
  app.Wait(1);
  const Rect multi = PlaceOf(Widget());
  const Rect single = PlaceOf(The<UIPanelWidgetController>());
  EXPECT_NEAR(multi.Max().x, 540, 0.01);
  // The card is 250 units high, so home.height / 250 is the number of pixels in a unit. The drag
  // leaves 50 units free at the top.
  EXPECT_NEAR(multi.Max().y, 960 - 50 * home.height / 250, 0.01);
  // On the right edge the background is mirrored.
  EXPECT_EQ(Widget()._imageBackground->Owner().LocalScale().x, -1);
  EXPECT_NEAR(single.x, 0, 0.01);
  // The default of -1 makes a missing key fail the check, where a default of 0 would pass it.
  EXPECT_NEAR(Stored::GetFloat("WidgetPositionRelative_fromBottom", -1), 0, 0.01);
  EXPECT_EQ(Count("calls", "StartActivity"), 0);

  Restart();
  // Each card returns to its own place, so the two must not share their stored keys.
  EXPECT_NEAR(glm::distance(PlaceOf(Widget()).Min(), multi.Min()), 0, 0.01);
  EXPECT_NEAR(glm::distance(PlaceOf(The<UIPanelWidgetController>()).Min(), single.Min()), 0, 0.01);
  Run("tap PanelWidgetUI/Card");
  EXPECT_EQ(Count("calls", "StartActivity"), 1);
}

TEST_F(WidgetTest, APlaceFromATallerScreenIsHeldToThisOne) {
  Run("size 540x1400");
  Start();
  Run(R"(drag PanelWidget/Card 0 2000
         size 540x960
         wait 1)");
  // The resize holds the card to the screen's very edge, without the 50 units that a drag keeps
  // free.
  EXPECT_NEAR(PlaceOf(Widget()).Max().y, 960, 0.01);
}

TEST_F(WidgetTest, ExtendedItShowsEveryRowWithItsNewsAndCannotBeDragged) {
  Run(R"(set /backend/cashout {"waitSeconds": 0})");
  Start(kAllRows);
  const Rect home = PlaceOf(Widget());
  Run("tap Expand");
  // The mark follows the row that has news: the cashout is open, so it has one from the start.
  EXPECT_EQ(ShownAfter(0.5), "0|BOOST|CASHOUT|!");
  const Rect extended = PlaceOf(Widget());
  Run("drag BalanceRow 0 20");
  Poll({BalanceMessage("a", 5, 5)});
  // The drag left the card where it was. The coins have given the balance row a mark, though the
  // gain is not yet counted in.
  EXPECT_EQ(ShownAfter(0.5), "0|!|BOOST|CASHOUT|!");
  EXPECT_EQ(PlaceOf(Widget()), extended);

  Run("tap Expand");
  // Closed again, the card sums up its marks on the badge: balance and cashout make 2.
  EXPECT_EQ(ShownAfter(0.5), "0 #2");
  EXPECT_EQ(PlaceOf(Widget()), home);
  EXPECT_EQ(Widget()._imageBackground->Height(), 250);
}

TEST_F(WidgetTest, AResizeMovesTheCardWhereALaunchAtThatSizeHasItOpenOrClosed) {
  Run("size 1280x720");
  Start(kAllRows);
  const Rect home = PlaceOf(Widget());
  Run("tap Expand");
  app.Wait(1);
  // Both places come from a launch at 1280x720 and serve as the reference for the one that arrives
  // there by resizing.
  const Rect extended = PlaceOf(Widget());

  Run("size 540x960");
  Restart();
  Run("tap Expand");
  app.Wait(1);
  for (const char* size : {"1280x720", "480x640", "1080x2400", "1280x720"}) {
    Run(fmt::format("size {}", size));
    // One frame per size, so the place has to follow at once, and errors from the sizes between
    // would add up.
    app->Step();
  }
  const auto expectAt = [](const Rect& place, const Rect& expected) {
    EXPECT_NEAR(glm::distance(place.Min(), expected.Min()), 0, 0.01);
    EXPECT_NEAR(glm::distance(place.Max(), expected.Max()), 0, 0.01);
  };
  expectAt(PlaceOf(Widget()), extended);
  Run("tap Expand");
  app.Wait(1);
  expectAt(PlaceOf(Widget()), home);
}

TEST_F(WidgetTest, ADragGoesOnThroughAResize) {
  Start();
  Input& input = Engine::Use<Input>();
  const auto moveTo = [&](Vec2 point) {
    input.FeedMove(point);
    // Gives the card half a second or so of frames to catch up with the pointer.
    for (int frame = 0; frame < 30; ++frame) app->Step();
  };
  Vec2 pointer = PlaceOf(Widget()).Center();
  input.FeedPress(pointer);
  app->Step();
  moveTo(pointer += Vec2(0, 200));

  // In a window the pointer's pixels change with the size: its first step after the change only
  // says where it is now.
  Run("size 1280x720");
  moveTo(pointer += Vec2(0, 300));
  const Rect resized = PlaceOf(Widget());
  EXPECT_NEAR(resized.x, 0, 0.01) << "on its side of the new screen";
  moveTo(pointer += Vec2(0, 100));
  EXPECT_NEAR(PlaceOf(Widget()).y - resized.y, 100, 0.5)
      << "it follows the pointer at the new scale";
  input.FeedRelease(pointer);
  app.Wait(1);
  const Rect dropped = PlaceOf(Widget());

  Restart();
  EXPECT_NEAR(glm::distance(PlaceOf(Widget()).Min(), dropped.Min()), 0, 0.01);
}

TEST_F(WidgetTest, TheMostUrgentRowComesForward) {
  Start(kAllRows);
  EXPECT_EQ(ShownAfter(25), "0");
  // The boost becomes available about half a minute after the launch and takes the place of the
  // balance.
  EXPECT_EQ(ShownAfter(3), "BOOST #1");
  Service().GetCoinBooster()->StartBoost();
  EXPECT_EQ(ShownAfter(1.5), "00:17 #1");
  Poll({BalanceMessage("a", 5, 5)});
  // New coins outrank the running boost for a few seconds, and both count on the badge. The
  // countdown goes on unseen: 4 + 2 seconds after 17 it stands at 11.
  EXPECT_EQ(ShownAfter(4), "5 #2");
  EXPECT_EQ(ShownAfter(2), "00:11 #1");
  EXPECT_EQ(ShownAfter(12), "5");
}

TEST_F(WidgetTest, AnOpenCashoutComesForwardForAMinuteEveryTen) {
  Start(R"({"WidgetCashOutEnabled": true, "messagePullFrequency": 0})");
  SetCashout(R"({"waitSeconds": 0})");
  EXPECT_EQ(ShownAfter(59), "CASHOUT #1");
  EXPECT_EQ(ShownAfter(2), "0");
  // 59 + 2 + 537 = 598 seconds, just short of the ten minutes. The 4 below go past them.
  EXPECT_EQ(ShownAfter(537), "0");
  EXPECT_EQ(ShownAfter(4), "CASHOUT #1");

  // Withdrawn while it shows, it may come again at once.
  SetCashout(R"({"waitSeconds": 99999})");
  EXPECT_EQ(ShownAfter(2), "0");
  SetCashout(R"({"waitSeconds": 0})");
  EXPECT_EQ(ShownAfter(1), "CASHOUT #1");

  // At zero but not enabled, the cashout runs under another trigger, with 298 seconds and a
  // fraction left after 2, so about 300 in all.
  SetCashout(R"({"waitSeconds": 0, "enabled": false})");
  app.Wait(2);
  EXPECT_THAT(
      Widget().GetWidgetFocusManager()->GetDebugStateText(),
      testing::HasSubstr("  [025] Cashout\n      Trigger: TimerFinished\n      Remain: 298."));
}

TEST_F(WidgetTest, TheCashoutRowFetchesAtZeroButNeverInAStorm) {
  Run(R"(set /backend/cashout {"waitSeconds": 93790, "enabled": false})");
  Start(R"({"WidgetCashOutEnabled": true, "WidgetCoinBalanceEnabled": false})");
  // 93,790 seconds are 26 hours, 3 minutes and 10 seconds; the launch has used up a few of the
  // last.
  EXPECT_THAT(ShownAfter(0), testing::StartsWith("26:03:0"));

  Run(R"(set /backend/script {"fetch-game-data": {"stall": true}}
         clock +93790)");
  EXPECT_EQ(ShownAfter(5), "CASHOUT");
  Run("set /backend/script {}");
  // The launch's fetch and the one at zero. While that one stalls, no other is sent, though the
  // countdown stays at zero.
  EXPECT_EQ(Count("requests", "fetch-game-data"), 2);
  app.Wait(5);
  // Once answers come again, still at zero, it asks about once a second and not once a frame: 2 +
  // 5 = 7.
  EXPECT_NEAR(Count("requests", "fetch-game-data"), 7, 1);
}

TEST(WidgetFocusManager, EvaluatesOncePerFrameAndPrefersTheEarlierOfEquals) {
  using enum WidgetTriggerType;
  using enum WidgetType;
  hx::test::TestEngine engine;
  auto& manager = Object::Create("Focus").Add<WidgetFocusManager>();
  manager.RegisterWidget(Coinbooster, 1);
  manager.RegisterWidget(Cashout, 2);
  // CoinBalance was never registered. Its trigger gives no focus and leaves no state, though its 5
  // seconds would outlast the wait.
  manager.AddRule({CoinBalance, CoinEarned, 5, 0});
  manager.AddRule({Coinbooster, Activated, 2, 10});
  manager.AddRule({Cashout, TimerFinished, 1, 10});
  std::vector<int> focused;
  manager.OnFocusChanged.Add([&](int index) { focused.push_back(index); });

  for (const auto trigger : {TimerFinished, Activated, CoinEarned}) manager.TriggerWidget(trigger);
  engine.Wait(3);
  // Cashout and Coinbooster tie at 10, and Cashout was triggered first. It holds the focus for its
  // 1 second, then Coinbooster for the rest of its 2. All triggers fall in one frame, so nothing
  // is reported between them, nor when the last state ends.
  EXPECT_THAT(focused, testing::ElementsAre(2, 1));
  EXPECT_THAT(manager.GetActiveStates(), testing::IsEmpty());
}

}  // namespace
}  // namespace BriskoSDK
