/*
 * Builds the panel shown when a round is over: the scores, two ways to revive and a restart
 * button. AddFailPanel makes a hidden layer with a RevivePanel, gives that panel to the ball as
 * its restart menu, and fills one card from top to bottom. The helpers store the labels and
 * buttons that change later in the panel or the UI controller. Small checks that run as parts are
 * shown then match the score view, the video button and the restart price to the game's state.
 */
#include "base/numbers.h"
#include "content/screens/pieces.h"
#include "game/core/base.h"
#include "game/core/config.h"
#include "game/core/mc.h"
#include "game/meta/revive_buttons.h"
#include "game/meta/revive_panel.h"
#include "game/meta/rewarded_video.h"

using namespace hx;
using namespace content::style;

namespace content::screens {
namespace {

const Vec2 kWideButton{720, 144};

void AddScores(UiRect& card, RevivePanel& panel) {
  UiRect& well = Plate(card, "Scores", Sized({kPopupInnerWidth, 250}));
  UiRect& plain = Box(well, "Plain");
  Heading(plain, "Caption", Strip(Align::Top, 22, 56, kGap), Localized("SCORE"), 42, kSoftInk);
  panel._nowScoreText = Heading(plain, "Score", Strip(Align::Bottom, 16, 170, kGap), "", kHugeText);

  // The plain score and the record share one well. The side margins of 160 hold the icons: each is
  // 112 wide and set 134 out, which leaves 22 to the text and 26 to the edge of the well.
  Label& record = Banner(well, "NewRecord", Inset(Padding::Sides(160, 20)), "", 70, kOrange.lip);
  panel._newRecordText = record.SetColor(kSun.face);
  Icon(record.Rectangle(), "Trophy", At(Align::Left, {-134, 0}, {112, 112}), "icons/trophy");
  Icon(record.Rectangle(), "Star", At(Align::Right, {134, 0}, {112, 112}), "icons/star");
  // The panel only has to switch the record label; the plain score shows whenever that label is
  // off.
  WhenShown(well, [&plain, &record] { SetShown(plain, !record.Owner().IsActiveSelf()); });

  UiRect& best = Box(card, "Best", Sized({kPopupInnerWidth, 64}));
  // The layout sets the widths, which is why both labels are given a width of 0: the number can
  // grow and still stand next to its caption.
  best.Add<HorizontalLayout>(LineSettings{.spacing = 20, .controlWidth = true});
  Heading(best, "Caption", Sized({0, 64}), Localized("BEST_SCORE"), 44, kSoftInk);
  panel._bestScoreText = Heading(best, "Score", Sized({0, 64}), "", 52, kViolet.lip);
}

void AddReviveButtons(UiRect& card, RevivePanel& panel, UI& ui) {
  // The height is two buttons of 144 and the gap between them, 288 plus kGap. The panel holds the
  // column, so both choices are shown or hidden as one.
  UiRect& choices = Column(card, "Revive", Sized({kWideButton.x, 2 * kWideButton.y + kGap}), kGap);
  panel._reviveBTN = choices.Owner();

  const ButtonParts paid =
      PushButton(choices, "ReviveButton", Sized(kWideButton), {Localized("REVIVE")});
  AddFaceIcon(paid.face, "icons/shield", kGreen);
  // The text "x1" is only the first one; the controller holds the label and can change the count.
  ui.reviveCountText = AddFaceText(paid.face, "Price", "x1", kGreen);
  paid.button.onClick.Add(&paid.button.Owner().Add<guidRevive>(), &guidRevive::OnClick);

  Button& video = PushButton(choices, "VideoReviveButton", Sized(kWideButton),
                             {Localized("REVIVE_FREE"), "glyphs/video", kOrange})
                      .button;
  video.Owner().Add<ReviveByRewardedVideo>();
  // Greyed while a tap would do nothing, as in the moments just after another ad.
  WhileShown(choices, [&video] { video.SetInteractable(RewardedVideo::CanShowNow()); });
}

void AddRestartButton(UiRect& card, RevivePanel& panel, const Wiring& wiring) {
  // The slot keeps the card from jumping when the button comes.
  UiRect& slot = Box(card, "RestartSlot", Sized(kWideButton));
  const ButtonParts restart = PushButton(slot, "RestartButton", Sized(kWideButton),
                                         {Localized("RESTART"), "glyphs/restart", kViolet},
                                         {&wiring.world.ball, &mc::Restart});
  restart.button.onClick.Add(&wiring.ui, &UI::PlayClickSound);
  panel.restartBTN = restart.button.Owner();
  // Put on the button and not on the slot, so that the slot keeps its space while the button is
  // still to come.
  panel.restartBTN->Add<Appear>(0.8f);

  Image& heart = AddFaceIcon(restart.face, "icons/heart", kViolet);
  // The price is read once, when the panel is built: a setting of 5 reads "-5".
  Label& cost = AddFaceText(restart.face, "Cost",
                            "-" + ToText(Config::Variable(Config::EnterUseSpirit)), kViolet);
  WhenShown(slot, [&heart, &cost] {
    // Checked again when the slot is shown, since the spirit changes between rounds. Mode 0 with a
    // spirit of 3 shows the heart and the price; a spirit of 0, or another mode, hides both.
    const bool isCharged = Base::GameMode == 0 && Base::currentSpirit > 0;
    SetShown(heart, isCharged);
    SetShown(cost, isCharged);
  });
}

}  // namespace

void AddFailPanel(UiRect& roundScreen, const Wiring& wiring) {
  UiRect& root = HiddenLayer(roundScreen, "FailPanel");
  RevivePanel& panel = root.Add<RevivePanel>();
  wiring.world.ball.restartMenu = panel;
  UiRect& card = Popup(root, Localized("ROUND_OVER"), kCoral).card;
  AddScores(card, panel);
  AddReviveButtons(card, panel, wiring.ui);
  AddRestartButton(card, panel, wiring);
}

}  // namespace content::screens
