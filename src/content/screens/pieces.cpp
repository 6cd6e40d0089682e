/*
 * Implements the building blocks that the game's screens share: layers that start hidden, hooks
 * that run an action on showing or in every frame, counters, menu buttons, pages with tabs and the
 * table of skin pictures. The hooks are small components that carry an action, so they run only
 * while their rectangle is active. Pages count themselves in a tally held by the engine, which is
 * how IsPageOpen answers without knowing the pages.
 */
#include "content/screens/pieces.h"

#include <limits>
#include <utility>

#include "base/numbers.h"
#include "engine/scene/engine.h"
#include "shared/localized_text.h"
#include "shared/numbers/number_formatter.h"

using namespace hx;
using namespace content::style;

namespace content::screens {
namespace {

// A skin's id is its position here, so new pictures belong at the end; inserting one would give
// the skins after it another picture.
constexpr std::array<std::string_view, 12> kSkinPictures{"classic", "beach",  "melon", "bee",
                                                         "eight",   "planet", "frank", "vampire",
                                                         "miner",   "sunny",  "gold",  "donut"};

class EnableHook final : public Component {
 public:
  void OnEnable() override { action(); }
  Action action;
};

class FrameHook final : public Component {
 public:
  void OnLateFrame() override { action(); }
  Action action;
};

/// Builds its layer's contents at the layer's first activation, with hooks held back until all of
/// it is wired, as a scene's are.
class BuildWhenFirstShown final : public Component {
 public:
  void OnCreate() override {
    // The exchange empties the member before the callback runs, so the contents cannot be built
    // twice, and what the callback captured is released when it ends.
    hx::Build([this] { std::exchange(build, nullptr)(UiRect::Of(Owner())); });
  }
  Callback<void(UiRect&)> build;
};

/// Counts the pages on screen.
class PageMark final : public Component {
 public:
  struct Tally {
    int open = 0;
  };

  // Counted on enabling and disabling, so a page also leaves the tally when a parent is hidden.
  void OnEnable() override { ++Engine::Use<Tally>().open; }
  void OnDisable() override { --Engine::Use<Tally>().open; }
};

}  // namespace

UiRect& HiddenLayer(UiRect& parent, std::string name) {
  UiRect& layer = Box(parent, std::move(name));
  layer.Owner().SetActive(false);
  return layer;
}

UiRect& LazyLayer(UiRect& parent, std::string name, Callback<void(UiRect&)> build) {
  UiRect& layer = HiddenLayer(parent, std::move(name));
  // The layer is already inactive when the component is added, so OnCreate cannot run before build
  // is set.
  layer.Add<BuildWhenFirstShown>().build = std::move(build);
  return layer;
}

// The action is set after the hook is added, which relies on hooks being held back, or the
// rectangle being inactive, while the parts are put together.
void WhenShown(UiRect& rect, Action action) { rect.Add<EnableHook>().action = std::move(action); }

void WhileShown(UiRect& rect, Action action) { rect.Add<FrameHook>().action = std::move(action); }

void ShowNumber(Label& label, const int& number) {
  WhileShown(label.Rectangle(), [&label, &number] {
    // The digit limit is the largest int, so that no amount is shortened.
    constexpr int kEveryDigit = std::numeric_limits<int>::max();
    label.SetText(GameShell::GSUINumberFormatter::FormatNumber(BigInt(number), kEveryDigit));
  });
}

Label& Translate(Label& label, std::string key) {
  label.Owner().Add<LocalizedText>(std::move(key));
  return label;
}

Action Shows(UI& ui, Ref<Object> object, bool shown) {
  // The object is captured by its Ref and looked up at the tap, so it may be one whose contents
  // are still to be built.
  return {&ui, [&ui, object, shown] {
            object->SetActive(shown);
            ui.PlayClickSound();
          }};
}

Label& Counter(UiRect& parent, std::string name, const Spot& spot, std::string_view icon,
               Color color) {
  UiRect& pill = Pill(parent, std::move(name), spot, color);
  // The icon is 14 larger than the pill and starts 14 outside it, so it ends where the label
  // begins: on a pill 92 high it is 106 wide and runs from -14 to 92. The pill's height has to be
  // known at this point.
  Icon(pill, "Icon", At(Align::Left, {-14, 0}, Vec2(pill.Height() + 14)), icon);
  return Heading(pill, "Count", Inset({.left = pill.Height(), .right = 24}), "0", 46, kWhite);
}

Button& MenuButton(UiRect& parent, std::string name, const Spot& spot, std::string_view icon,
                   Action onClick) {
  UiRect& area = Box(parent, std::move(name), spot);
  // The tile's size follows from the height alone. A spot 164 high gives a side of 116 and a tile
  // 122 high, which reaches 6 into the caption's strip of 48.
  const float side = area.Height() - 48;
  UiRect& tile = Card(area, "Tile", At(Align::Top, {0, 0}, {side, side + 6}), kSnow, side * 0.3f);
  Icon(tile, "Icon", Inset({16, 16, 12, 12 + kLip}), icon);
  Banner(area, "Caption", Strip(Align::Bottom, 0, 48), "", 36);
  return Tappable(area, std::move(onClick));
}

// Finds the label by the name that MenuButton gives it and uses it unchecked, so it suits only
// buttons made there.
Label& MenuCaption(Button& button) { return *ChildPart<Label>(button.Owner(), "Caption"); }

bool IsPageOpen() { return Engine::Use<PageMark::Tally>().open > 0; }

PageParts Page(UiRect& root, std::string_view titleKey, const Tone& tone, Action onClose) {
  root.Add<PageMark>();
  Veil(root, tone.lip);
  root.Add<Appear>();
  // Reaches past the layer, 400 above it and a canvas width to both sides, so that no edge shows
  // around the cut-outs. It ends 1500 below the top.
  Box(root, "Sky", Strip(Align::Top, -400, 1900, -kCanvasSize.x))
      .Add<Image>(Sprite::Load("shapes/fade"), tone.face);

  UiRect& header = Box(root, "Header", At(Align::Top, {0, -kTopBarHeight}, {kPageWidth, 140}));
  Banner(header, "Title", Sized({440, 120}), Localized(titleKey), 84, tone.lip).SetTitle();
  RoundButton(header, "Close", At(Align::Right, {0, 0}, {104, 104 + kLip}), "glyphs/close", kSnow,
              std::move(onClose));
  UiRect& tabs = Row(root, "Tabs", At(Align::Top, {0, -kTopBarHeight - 150}, {kPageWidth, 96}), 16);

  // Stretches with the screen's height but keeps a fixed width: moving both horizontal anchors to
  // the middle makes sizeDelta.x the width itself. The tabs end 246 below the top bar, so starting
  // at 270 leaves a gap of 24.
  Spot rest = Inset({.top = kTopBarHeight + 270, .bottom = kGap});
  rest.anchorMin.x = rest.anchorMax.x = 0.5f;
  rest.sizeDelta.x = kPageWidth;
  return {header, tabs, Card(root, "Card", rest)};
}

TabParts Tab(UiRect& tabs, std::string name, std::string_view key, float width, Action onClick) {
  // The slot holds the tab's place in the row, so the two faces in it can be switched without
  // moving the other tabs.
  UiRect& slot = Box(tabs, name + "Slot", Sized({width, tabs.Height()}));
  const auto addFace = [&](std::string faceName, Color color, Color text) -> UiRect& {
    UiRect& pill = Pill(slot, std::move(faceName), Inset(), color);
    Heading(pill, "Label", Inset(Padding::Sides(22, 0)), Localized(key), 44, text);
    return pill;
  };
  Button& button = Tappable(addFace(name, kInk.WithAlpha(0.3f), kWhite), std::move(onClick));
  // Made after the button, so it lies on top of it.
  return {button.Owner(), addFace(name + "Chosen", kPaper, kInk).Owner()};
}

std::string SkinArt(int skinId) {
  // Guards the table: 1 gives "skins/beach", while -1 and 12 both give "skins/unknown".
  const bool isKnown = skinId >= 0 && skinId < SkinCount();
  return "skins/" + std::string(isKnown ? kSkinPictures[skinId] : "unknown");
}

int SkinCount() { return static_cast<int>(kSkinPictures.size()); }

}  // namespace content::screens
