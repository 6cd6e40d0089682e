/*
 * Feeds presses, moves and releases through the input and checks which objects hear of them, in
 * what order, and whether a press ends in a click or a drag. The recorders write down each event
 * as a word, so one string compares both the events and their order. Each fed event is followed by
 * a frame, so its handlers have run before the next line of a test. Other tests ask the hit test
 * directly, or count the clicks of a real button.
 */
#include <functional>

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "ui_fixture.h"

namespace hx::test {
namespace {

// Writes each press event down as a word with a space after it. With cancelsClick set it withdraws
// the click during the release, which works because the up event comes before the click.
struct PressRecorder : Component, PressHandler {
  void OnPointerDown(PointerEvent&) override { heard += "down "; }
  void OnPointerUp(PointerEvent& event) override {
    heard += event.dragging ? "up-dragging " : "up ";
    if (cancelsClick) event.eligibleForClick = false;
  }
  void OnPointerClick(PointerEvent&) override { heard += "click "; }
  std::string Take() { return std::exchange(heard, {}); }

  std::string heard;
  bool cancelsClick = false;
};

// Adds the drag events to the same string, so their order among the press events shows. The
// distance is summed apart from it, and Take() does not reset that sum.
struct DragRecorder : PressRecorder, DragHandler {
  void OnBeginDrag(PointerEvent&) override { heard += "begin "; }
  void OnDrag(PointerEvent& event) override { moved += event.delta; }
  void OnEndDrag(PointerEvent&) override { heard += "end "; }
  Vec2 moved{0};
};

using UiPointer = UiTest;

TEST_F(UiPointer, EventsBubbleAndEndInAClickOrADragButNeverBoth) {
  UiRect& panel = Box(root, {0, 0, 300, 300});
  Box(panel, {0, 0, 100, 100});
  auto& recorder = panel.Add<DragRecorder>();

  Press({50, 50});
  Release({55, 50});
  // The child has no handler, so its parent hears the press. Five pixels of movement are within
  // the drag threshold and still make a click.
  EXPECT_EQ(recorder.Take(), "down up click ");

  Move({250, 250});  // a mouse that only hovers
  Press({50, 50});
  Move({55, 50});
  Move({70, 50});
  Release({80, 60});
  EXPECT_EQ(recorder.Take(), "down begin up-dragging end ");
  // The sum runs from the press at (50, 50) to the release at (80, 60): the first 5 pixels, short
  // of the threshold, are made up for, and the hovering before the press is not counted.
  EXPECT_EQ(recorder.moved, Vec2(30, 10));

  recorder.cancelsClick = true;
  Tap({50, 50});
  EXPECT_EQ(recorder.Take(), "down up ");
}

TEST_F(UiPointer, ANewScreenSizeMovesNoDragByTheChangeOfPixels) {
  UiRect& panel = Box(root, {0, 0, 540, 960});
  auto& recorder = panel.Add<DragRecorder>();
  Press({50, 50});
  Move({50, 53});
  // A window grown by 200 pixels at its bottom edge reports the same spot 200 higher.
  Screen::Current().height = 1160;
  Move({50, 253});
  EXPECT_EQ(recorder.Take(), "down ") << "still short of the drag threshold";
  Move({50, 283});
  Release({50, 283});
  EXPECT_EQ(recorder.Take(), "begin up-dragging end ");
  // Of the 233 pixels between press and release 200 come from the new height, which leaves 33.
  EXPECT_EQ(recorder.moved, Vec2(0, 33));
}

TEST_F(UiPointer, DraggingThePanelLetsGoOfTheChildThatWasPressed) {
  UiRect& panel = Box(root, {0, 0, 300, 300});
  auto& outer = panel.Add<DragRecorder>();
  auto& inner = Box(panel, {0, 0, 100, 100}).Add<PressRecorder>();

  Press({50, 50});
  Move({50, 80});
  // The inner box took the press, so the outer one hears no "down". Once the panel takes over the
  // drag, the inner box is released early and hears nothing at the real release.
  EXPECT_EQ(inner.Take(), "down up-dragging ");
  Release({50, 80});
  EXPECT_EQ(inner.Take(), "");
  EXPECT_EQ(outer.Take(), "begin end ");
}

TEST_F(UiPointer, HitsFollowOrderMasksGroupsAndScale) {
  UiRect& back = Box(root, {0, 0, 200, 200}, "back");
  UiRect& holder = Box(root, {0, 0, 50, 50}, "holder");
  UiRect& front = Box(holder, {0, 0, 200, 200}, "front");
  const auto hit = [] { return EventSystem::HitTest({100, 100})->Name(); };
  EXPECT_EQ(hit(), "front");
  back.Owner().SetAsLastSibling();
  EXPECT_EQ(hit(), "back");
  back.Owner().SetSiblingIndex(0);
  holder.Add<RectMask>();
  // The point (100, 100) lies outside the holder's 50 by 50 mask, so its child can no longer be
  // hit there.
  EXPECT_EQ(hit(), "back");
  front.Add<Canvas>().SetOverrideSorting(true).SetSortOrder(1);
  // A canvas with its own sorting escapes the mask of its parent and lies above its siblings.
  EXPECT_EQ(hit(), "front");
  front.Owner().SetLocalScale(Vec3(0));
  EXPECT_EQ(hit(), "back");
  front.Owner().SetLocalScale({1, 1, 0});
  // A scale of zero in depth alone still leaves an area to hit, unlike a scale of zero in all
  // directions.
  EXPECT_EQ(hit(), "front");
  holder.Add<CanvasGroup>().blocksRaycasts = false;
  // The group above the nested canvas still decides for it, although the mask does not.
  EXPECT_EQ(hit(), "back");
  EXPECT_FALSE(EventSystem::HitTest({300, 300}));
}

TEST_F(UiPointer, APauseEndsThePressAndLeavesOnlyOverlaysInReach) {
  auto& app = Box(root, {0, 0, 200, 200}).Add<PressRecorder>();
  UiRect& overlay = UiRect::Of(Object::Create("Overlay").MakeOverlay());
  overlay.Add<Canvas>().SetSortOrder(-1);
  auto& sheet = Box(overlay, {0, 0, 50, 50}).Add<PressRecorder>();
  // The overlay wins despite its lower sort order of -1.
  EXPECT_TRUE(EventSystem::HitTest({20, 20})->IsOverlay());

  Press({100, 100});
  engine->Pause();
  Release({100, 100});
  Tap({100, 100});
  Tap({20, 20});
  // The pause itself ends the held press with an "up" and no click; the release and the tap that
  // follow reach nothing in the app.
  EXPECT_EQ(app.Take(), "down up ");
  EXPECT_EQ(sheet.Take(), "down up click ");
}

TEST_F(UiPointer, AButtonClicksOnlyWhenUsableAndReleasedOverIt) {
  auto& button = Box(root, {0, 0, 100, 100}).Add<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });

  Press({50, 50});
  EXPECT_TRUE(button.IsPressed());
  Move({200, 50});
  EXPECT_FALSE(button.IsPressed());
  Release({200, 50});
  button.SetInteractable(false);
  Tap({50, 50});
  button.SetInteractable(true);
  auto& group = root.Add<CanvasGroup>();
  group.interactable = false;
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);

  group.interactable = true;
  // The button may be destroyed by its own click. The second tap then finds nothing to press, and
  // the count stays at 1.
  button.onClick.Add([&] { DestroyNow(button.Owner()); });
  Tap({50, 50});
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
}

// Whatever lies under the finger, a press clicks only the control that it began on while that was
// usable, and only while it stays within the drag threshold: 8 dp, 12 pixels on this screen.
TEST_F(UiPointer, OnlyAStillPressOnAControlInUseClicksIt) {
  UiRect& place = Box(root, {0, 0, 200, 100}, "Button");
  auto& button = place.Add<Button>();
  auto& group = place.Add<CanvasGroup>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  const std::function<void()> nothing = [] {};
  // One row of the table: beforePress sets the scene, whileHeld changes it under the finger, and
  // moves are absolute positions. The last of these is also where the finger lifts.
  struct Case {
    std::string_view what;
    std::function<void()> beforePress, whileHeld;
    std::vector<Vec2> moves;
    bool clicks;
  };
  // The rows share one button, so whatever beforePress takes away, whileHeld must give back for
  // the next row. Distance counts from the press, not from the last move: the slow swipe goes in
  // steps of 6 but ends 18 away, while the trembling tap is never more than about 9.4 away.
  const Case cases[] = {
      {"a tap", nothing, nothing, {}, true},
      {"a tap after the mouse roamed",
       [&] {
         Move({400, 400});
       },
       nothing,
       {},
       true},
      {"a trembling tap", nothing, nothing, {{55, 58}, {45, 45}, {52, 50}}, true},
      {"a swipe that ends on the button", nothing, nothing, {{95, 50}}, false},
      {"a swipe there and back", nothing, nothing, {{70, 50}, {95, 50}, {50, 50}}, false},
      {"a slow swipe", nothing, nothing, {{56, 50}, {62, 50}, {68, 50}}, false},
      {"the button appears under the finger",
       [&] { place.Owner().SetActive(false); },
       [&] { place.Owner().SetActive(true); },
       {},
       false},
      {"it comes under the finger",
       [&] {
         place.SetAnchoredPosition({300, 0});
       },
       [&] {
         place.SetAnchoredPosition({0, 0});
       },
       {},
       false},
      {"its flag comes on",
       [&] { button.SetInteractable(false); },
       [&] { button.SetInteractable(true); },
       {},
       false},
      {"its popup's group lets it be used",
       [&] { group.interactable = false; },
       [&] { group.interactable = true; },
       {},
       false},
      {"it goes and comes back",
       nothing,
       [&] {
         place.Owner().SetActive(false);
         engine.Frames();
         place.Owner().SetActive(true);
       },
       {},
       false},
  };
  for (const Case& one : cases) {
    clicks = 0;
    one.beforePress();
    engine.Frames();
    Press({50, 50});
    one.whileHeld();
    engine.Frames();
    for (const Vec2& to : one.moves) Move(to);
    EXPECT_EQ(button.IsPressed(), one.clicks) << one.what;
    Release(one.moves.empty() ? Vec2(50, 50) : one.moves.back());
    EXPECT_EQ(clicks, one.clicks ? 1 : 0) << one.what;
  }
}

TEST_F(UiPointer, TheDragThresholdIsTheSameShareOfAFingerOnEveryScreen) {
  auto& button = Box(root, {0, 0, 200, 100}).Add<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  // 8 dp are 8 pixels at 160 dpi and 24 at 480, so the same 20 pixels are a drag on the first
  // screen and a tap on the second.
  for (const auto& [dpi, clicksAfter] : {std::pair{160.0f, 0}, {480.0f, 1}}) {
    Screen::Current().dpi = dpi;
    clicks = 0;
    Press({50, 50});
    Move({70, 50});
    Release({70, 50});
    EXPECT_EQ(clicks, clicksAfter) << dpi;
  }
}

}  // namespace
}  // namespace hx::test
