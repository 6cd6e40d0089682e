/*
 * Adds the start screen's offers: a limited offer with a countdown, a VIP popup and a popup that
 * gives revives for a video. AddOffers makes the two opener buttons first and then the popups, so
 * that the popups lie over the buttons and can attach themselves to them. The VIP and revive
 * popups are built at their first showing, with their game components already on the layer; the
 * limited offer is built at once and fills its shelf anew at each showing.
 */
#include <algorithm>

#include "content/screens/pieces.h"
#include "game/core/player_data.h"
#include "game/meta/gift_cell.h"
#include "game/meta/limited_offer.h"
#include "game/meta/revive_buttons.h"
#include "game/meta/shop.h"

using namespace hx;
using namespace content::style;

namespace content::screens {
namespace {

/// A popup with one picture and one sentence, for a button to be added to.
UiRect& AddPitch(UiRect& root, UI& ui, std::string_view title, const Tone& tone,
                 std::string_view art, std::string_view textKey) {
  UiRect& card = Popup(root, title, tone).card;
  CloseButton(card, Shows(ui, root.Owner(), false));
  Showpiece(card, "Picture", Sized({340, 340}), art);
  Paragraph(card, "Text", Sized({kPopupInnerWidth, 120}), Localized(textKey));
  return card;
}

void BuildVipBox(UiRect& root, UI& ui, BuyVip& buy) {
  PushButton(AddPitch(root, ui, "VIP", kViolet, "icons/vip", "VIP_TEXT"), "JoinVip",
             Sized(kButtonSize), {Localized("JOIN")}, {&buy, &BuyVip::Buy});
}

void AddVipBox(UiRect& screen, UI& ui, Button& opener) {
  // The callback runs at the first showing, by which time BuyVip has been added below, so the
  // lookup finds it.
  UiRect& root =
      LazyLayer(screen, "VipBox",
                {&ui, [&ui](UiRect& root) { BuildVipBox(root, ui, *root.Owner().Get<BuyVip>()); }});
  root.Add<BuyVip>();
  opener.onClick.Add(Shows(ui, root.Owner()));
  ui._VIP_Button = opener.Owner();
  // The hook is on the screen and not on the button: once hidden, the button would get no further
  // call that could bring it back. The check runs as the screen comes up, not in between.
  WhenShown(screen, [&opener] { opener.Owner().SetActive(!PlayerData::isVIP); });
}

void BuildReviveOffer(UiRect& root, UI& ui, seeAdGetRevive& offer) {
  UiRect& card =
      AddPitch(root, ui, Localized("REVIVE_OFFER"), kSky, "icons/shields", "REVIVE_OFFER_TEXT");
  // The tap first passes the choice to the offer; the listener added after it closes the popup and
  // plays the click.
  PushButton(card, "WatchForRevives", Sized(kButtonSize),
             {Localized("WATCH"), "glyphs/video", kOrange},
             {&offer, [&offer] { offer.onClick(true); }})
      .button.onClick.Add(Shows(ui, root.Owner(), false));
}

void AddReviveOffer(UiRect& screen, UI& ui) {
  UiRect& root = LazyLayer(screen, "AnChanceToGetRevive",
                           {&ui, [&ui](UiRect& root) {
                              BuildReviveOffer(root, ui, *root.Owner().Get<seeAdGetRevive>());
                            }});
  root.Add<seeAdGetRevive>();
}

void FillWithLimitedGifts(UiRect& shelf) {
  // Removes the cells of the last showing at once, so that the row does not hold old and new gifts
  // side by side.
  DestroyChildrenNow(shelf.Owner());
  const Ref<GiftShopConfig> config = GiftShopConfig::instance();
  for (const GiftItemConfigInstanceCSV& gift : *config->_Gifts) {
    // Lets through only gifts whose id is in kGiftIds. They keep the order of the configuration,
    // not that of the id list, and an id without a gift leaves no gap.
    if (std::ranges::count(TimeCountDownShowGift::kGiftIds, gift.nID) == 0) continue;
    // The configured cell must carry initGiftItem1, because the result of the lookup is used
    // directly.
    Instantiate(config->_T1_Item, {shelf.Owner()}).Get<initGiftItem1>()->Set(gift);
  }
}

void AddLimitedOffer(UiRect& screen, UI& ui, Button& opener) {
  UiRect& root = HiddenLayer(screen, "LimitedOffer");
  UiRect& card = Popup(root, Localized("LIMITED_OFFER"), kOrange).card;
  Paragraph(card, "Text", Sized({kPopupInnerWidth, 110}), Localized("LIMITED_OFFER_TEXT"));
  UiRect& shelf = Row(card, "Gifts", Sized({kPopupInnerWidth, 390}), kMargin);
  WhenShown(root, [&shelf] { FillWithLimitedGifts(shelf); });

  // Sits on the opener, because the popup is inactive until it is opened and its components would
  // rest with it. It serves a label in both places: the button's caption and the counter in the
  // popup.
  auto& countdown = opener.Owner().Add<TimeCountDownShowGift>();
  countdown._close = CloseButton(card, Shows(ui, root.Owner(), false)).Owner();
  countdown.timeLeft = MenuCaption(opener).SetFontSize(30);
  countdown.timeLeft2 = Counter(card, "Countdown", Sized({460, 92}), "icons/clock", kInk);
  opener.onClick.Add(Shows(ui, root.Owner()));
}

}  // namespace

void AddOffers(UiRect& screen, const Wiring& wiring) {
  // Two buttons of 164 and the gap of 10 make 338, which just fits the height of 340.
  UiRect& openers =
      Column(screen, "Offers", At(Align::TopRight, {-16, -kTopBarHeight - 20}, {180, 340}), 10);
  // Keeps the first button at the top edge when the VIP button is hidden, where a centred column
  // would shift it.
  openers.Owner().Get<VerticalLayout>()->settings.align = Align::Top;
  // Both buttons start without an action, since the popups they open do not exist yet.
  Button& limited = MenuButton(openers, "OfferButton", Sized({180, 164}), "icons/clock", {});
  Button& vip = MenuButton(openers, "VipButton", Sized({180, 164}), "icons/vip", {});
  Translate(MenuCaption(vip).SetFontSize(30), "FORFREE");

  AddLimitedOffer(screen, wiring.ui, limited);
  AddVipBox(screen, wiring.ui, vip);
  AddReviveOffer(screen, wiring.ui);
}

}  // namespace content::screens
