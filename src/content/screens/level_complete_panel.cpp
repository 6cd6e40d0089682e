/*
 * Builds the panel shown when a level is won: a trophy, the level, the time and stamina results,
 * the progress towards the next skin and a button to go on. The parts are handed to a
 * GameOverPanel, which the ball holds as its finishMenu, so the ball can reach the panel while its
 * layer is still hidden.
 */
#include "content/screens/pieces.h"
#include "game/core/mc.h"
#include "game/meta/game_over_panel.h"

using namespace hx;
using namespace content::style;

namespace content::screens {
namespace {

/// The win pays coins, and their notification drops in under the counters: the card sits low
/// enough for its ribbon to stay clear of it on the shortest screens.
constexpr float kClearOfNotification = 80;

void AddResults(UiRect& card, GameOverPanel& panel) {
  UiRect& row = Row(card, "Results", Sized({kPopupInnerWidth, 104}), kGap);
  // Captures by reference, which is fine because it is called only while this function runs.
  const auto addChip = [&](std::string name, float width, std::string_view icon) -> Label& {
    UiRect& chip = Pill(row, std::move(name), Sized({width, 104}), kWell);
    Icon(chip, "Icon", At(Align::Left, {18, 0}, {76, 76}), icon);
    return Heading(chip, "Text", Inset({.left = 100, .right = 28}), "", 46);
  };
  panel._finishTimeText = addChip("Time", 440, "icons/clock");
  panel._finishSpiritText = addChip("Stamina", 220, "icons/heart");
  // The label's parent is the chip itself, so the panel holds the icon and pill together with the
  // text and can show or hide them as one.
  panel._finishSpirit = panel._finishSpiritText->Owner().Parent();
}

void AddNextSkin(UiRect& card, GameOverPanel& panel) {
  UiRect& well = Plate(card, "NextSkin", Sized({kPopupInnerWidth, 190}));
  panel.finishSkinBar = well.Owner();
  panel.finishSkinIcon = Icon(well, "Icon", At(Align::Left, {24, 0}, {140, 140}), "");
  panel.finishSkinText =
      Heading(well, "Text", Inset({186, 30, 18, 80}), "", 32).SetWrap(true).SetAlign(Align::Left);
  // Takes what the text leaves of the 190-high plate: the text ends at 110 from the top, and the
  // bar runs from 116 to 160.
  panel.finishSkinBarProcess =
      ProgressBar(well, "Bar", Inset({186, 30, 116, 30}), kGreen.face, kSnow.lip);
}

}  // namespace

void AddLevelCompletePanel(UiRect& parent, const Wiring& wiring) {
  UiRect& root = HiddenLayer(parent, "LevelCompletePanel");
  GameOverPanel& panel = root.Add<GameOverPanel>();
  wiring.world.ball.finishMenu = panel;

  UiRect& card = Popup(root, Localized("WELL_DONE"), kGreen).card;
  // Popup has already placed the card, so this overrides its position and lowers it by 80.
  card.SetAnchoredPosition({0, -kClearOfNotification});
  Showpiece(card, "Trophy", Sized({300, 300}), "icons/trophy");
  panel._finishLevelText = Heading(card, "Level", Sized({kPopupInnerWidth, 90}), "", kTitleText);
  AddResults(card, panel);
  AddNextSkin(card, panel);
  // Moving on is the button's own action, on the ball; the click sound joins as a second listener.
  PushButton(card, "NextButton", Sized(kButtonSize), {Localized("NEXT"), "glyphs/play"},
             {&wiring.world.ball, &mc::NextStage})
      .button.onClick.Add(&wiring.ui, &UI::PlayClickSound);
}

}  // namespace content::screens
