/*
 * Builds the popup that offers a coin multiplier for a limited time in return for watching a
 * video. AddCoinBooster gives the panel its services, then fills the card with a picture, a status
 * pill and the offer. The pill's CoinBoosterIcon gets the meta service for itself, while the
 * offer's button calls back into the panel.
 */
#include "ads/ad_service.h"
#include "base/numbers.h"
#include "base/text.h"
#include "content/kit/widgets.h"
#include "content/meta/panels.h"
#include "content/screens/pieces.h"
#include "meta/booster/coin_booster_icon.h"
#include "meta/booster/ui_panel_coin_booster.h"

using namespace hx;
using namespace BriskoSDK;
using namespace content::style;

namespace content::meta {
namespace {

using Panel = UIPanelCoinBooster;

std::string DescribeOffer(const MetaSettings& settings) {
  // Whole minutes above one are told in minutes, the rest in seconds: 2 becomes 120 and reads as 2
  // minutes, 1.5 reads as 90 seconds and 1 as 60 seconds, so the minutes text does not have to
  // suit the number 1.
  const int32_t seconds = RoundToInt(settings.CoinBoosterDurationMinutes * 60);
  const std::string period = seconds > 60 && seconds % 60 == 0
                                 ? Localized("X_MINUTES", ToText(seconds / 60))
                                 : Localized("X_SECONDS", ToText(seconds));
  // Localized puts in the multiplier; the period follows in a second step, so the table's text has
  // to hold YYY where it belongs.
  return ReplaceAll(Localized("BOOSTER_OFFER", ToText(settings.CoinBoosterMultiplier)), "YYY",
                    period);
}

Object& AddPicture(UiRect& card) {
  Image& rocket = Showpiece(card, "Picture", Sized({330, 330}), "icons/rocket");
  // Divided by the scale, so that the picture measures 220 when kOriginalIconScale is applied: a
  // scale of 0.5, say, takes 440 units.
  return Put(rocket.Rectangle(), Sized(Vec2(220 / Panel::kOriginalIconScale))).Owner();
}

void AddStatus(UiRect& card, MetaService& service) {
  UiRect& pill = Pill(card, "Status", Sized({520, 104}), kWell);
  auto& icon = pill.Add<CoinBoosterIcon>();
  icon._metaService = service;
  // Added before the text and the arrow, so that they are drawn over it.
  icon._activeObject = Pill(pill, "Running", Inset(), kSun.face).Owner();
  icon._text =
      Heading(pill, "Text", Inset(Padding::Sides(90, 0)), CoinBoosterIcon::BOOST_COINS_TEXT);
  UiRect& lane = Box(pill, "Lane", At(Align::Left, {30, -5}, {64, 64}));
  icon._activeObjectArrow = lane.Owner();
  icon._arrow = Icon(lane, "Arrow", Sized({64, 64}), "glyphs/chevron_up", kInk).Owner();
}

Object& AddOffer(UiRect& card, Panel& panel, MetaService& service) {
  UiRect& offer =
      Column(card, "Offer", Sized({kPopupInnerWidth, 120 + kGap + kButtonSize.y}), kGap);
  Label& body = Paragraph(offer, "Body", Sized({kPopupInnerWidth - 120, 120}), "");
  // The settings are read when the offer is shown, not when it is built, so a later change of
  // multiplier or duration reaches the text.
  screens::WhenShown(offer, [&body, &service] { body.SetText(DescribeOffer(service.Settings())); });
  const ButtonParts watch =
      PushButton(offer, "Watch", Sized(kButtonSize), {"Watch video", "glyphs/video", kOrange},
                 {&panel, &Panel::OnButtonClick});
  screens::Translate(watch.label, "WATCH_VIDEO");
  SmartButton(watch);
  return offer.Owner();
}

}  // namespace

void AddCoinBooster(Kit& kit, MetaService& service) {
  auto& panel =
      kit.AddPanel<Panel, UIPanelCoinBoosterPanelData>(MetaPanels::kCoinBooster, kModalPanel);
  panel._metaService = service;
  panel._adService = Assets::Find<AdService>();
  panel._uiEvent = UiEvents();

  const PopupParts popup = KitPopup(UiRect::Of(panel.Owner()), "Coin booster", kViolet);
  screens::Translate(popup.title, "COIN_BOOSTER");
  panel._iconObject = AddPicture(popup.card);
  AddStatus(popup.card, service);
  panel._inactiveObject = AddOffer(popup.card, panel, service);
  panel._btnClose = CloseButton(popup.card, {&panel, &Panel::ClosePanel}).Owner();
  panel._btnClose->Add<Appear>(0.5f);
}

}  // namespace content::meta
