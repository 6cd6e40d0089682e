/*
 * Sets up the bonus offers: a factory for the backend client's offers handler, the reward
 * component, and two popups that share most of their parts. DressBonusPopup makes the frame,
 * picture and body of either popup and calls BuildOffer for the prize, the error, the buttons and
 * the tap blocker. The mid-end popup then adds a countdown and extra parts on its close button.
 * The wiring looks its services up with Assets::Find, so they have to exist by the time it runs.
 */
#include "content/offers/bonus_offers.h"

#include "ads/ad_service.h"
#include "backend/api_service.h"
#include "backend/bk_api.h"
#include "content/kit/kit.h"
#include "content/kit/widgets.h"
#include "content/screens/pieces.h"
#include "content/style/style.h"
#include "engine/ui/canvas.h"
#include "platform/settings.h"
#include "sdk/analytics/analytics.h"
#include "sdk/offers/api_service_offers_handler.h"
#include "sdk/offers/reward_bonus_handler.h"
#include "sdk/offers/ui_popup_inactivity_bonus_panel_controller.h"
#include "sdk/offers/ui_popup_mid_end_sessions_bonus_controller.h"
#include "sdk/ui/animation_tween.h"

namespace content {

using namespace hx;
using namespace BriskoSDK;
using namespace content::style;

namespace {

constexpr const char* kComponentName = "RewardBonus";
constexpr const char* kCoinArt = "icons/platform_coin";

// Passed to the kit as a function and not called here, so these lookups happen when the kit wires
// the component.
void WireHandler(RewardBonusHandler& handler) {
  handler._UIEvent = UiEvents();
  handler._RewardBonus = Assets::Find<RewardBonus>();
  handler._adService = Assets::Find<AdService>();
  handler._analytics = Assets::Find<Analytics>();
  handler._apiService = Assets::Find<APIService>();
}

/// The parts that both popups have, below the title and the picture.
void BuildOffer(BonusPopupController& popup, UiRect& card, UiRect& root) {
  popup._adService = Assets::Find<AdService>();
  popup._uiEvent = UiEvents();
  popup._rewardBonus = Assets::Find<RewardBonus>();
  popup._analytics = Assets::Find<Analytics>();

  UiRect& prize = Pill(card, "Prize", Sized({kPopupInnerWidth - 120, 130}), kWell);
  popup._prizeRect = prize.Owner();
  // The coin after the amount is the label's sprite 3.
  Label& amount = Heading(prize, "Amount", Inset({24, 24, 0, 0}), "", kTitleText);
  // Four copies of the same coin, because sprite 3 is the fourth entry of the list and needs 0 to
  // 2 before it.
  amount.SetRichText(true).SetSprites(std::vector<Sprite>(4, Sprite::Load(kCoinArt)));
  popup._coinAmountLabel = amount;
  popup._loadingView = LoadingSpinner(prize, "AmountLoading", Sized({80, 80}), kInk);

  // Made the same size as the prize, so that the card keeps its height when one is shown in place
  // of the other.
  UiRect& error = Pill(card, "NoVideo", Sized({kPopupInnerWidth - 120, 130}), kWell);
  screens::Translate(Paragraph(error, "Text", Inset({24, 24, 0, 0}), ""), "NO_VIDEO_NOW");
  popup._errorRect = error.Owner().SetActive(false);

  const ButtonParts claim =
      PushButton(card, "Claim", Sized(kButtonSize), {"Claim", "glyphs/video", kOrange},
                 {&popup, &BonusPopupController::OnClickClaim});
  screens::Translate(claim.label, "CLAIM");
  popup._claimButton = SmartButton(claim);
  popup._closeButton = CloseButton(card);

  // Over everything, and shown only while the backend or the video is being waited for.
  UiRect& blocker = Veil(root, Color{0, 0, 0, 0});
  // The veil has an alpha of 0, so it stops taps without darkening the popup. It is added to the
  // root after the card and so lies above it.
  popup._raycastBlocker = blocker.Owner().SetActive(false);
}

/// A bonus popup with its title, picture and body over the shared parts; gives its card.
template <class Popup>
UiRect& DressBonusPopup(Popup& popup, const Tone& tone, std::string_view art) {
  UiRect& root = UiRect::Of(popup.Owner());
  const PopupParts parts = KitPopup(root, "", tone);
  popup.headerText = parts.title;
  Showpiece(parts.card, "Picture", Sized({280, 280}), art);
  popup.bodyText = Paragraph(parts.card, "Body", Sized({kPopupInnerWidth, 90}), "");
  // Comes after the picture and the body because the card stacks its children in the order they
  // are added.
  BuildOffer(popup, parts.card, root);
  return parts.card;
}

// Starts from the shared popup and uses the returned card to add what only this controller takes.
void AddMidEndPopup(Kit& kit) {
  using Popup = UIPopupMidEndSessionsBonusController;
  auto& popup = kit.AddPanel<Popup, UIPopupMidEndSessionsBonusPanelData>(
      UIPopupMidEndSessionsBonusPanelData::kPanelName, kModalPanel);
  UiRect& card = DressBonusPopup(popup, kOrange, "icons/gift");
  // Added last, the timer would stand below the claim button; taking that button's sibling index
  // moves it up and pushes the button down by one.
  Label& timer = Paragraph(card, "ExpiryTimer", Sized({kPopupInnerWidth, 60}), "");
  timer.SetColor(kSoftInk);
  popup.expirityTimerText = timer;
  timer.Owner().SetActive(false);
  // The countdown sits between the prize and the claim button.
  timer.Owner().SetSiblingIndex(popup._claimButton->Owner().SiblingIndex());

  UiRect& close = popup._closeButton->Rectangle();
  popup._closeButtonRect = close;
  // The group and the tween are added to the button's own object, so they act on the whole button.
  popup._closeButtonCanvasGroup = close.Add<CanvasGroup>();
  popup._closeButtonTween = close.Add<AnimationTween>();
}

// Needs nothing beyond the shared parts, so the returned card is dropped.
void AddInactivityPopup(Kit& kit) {
  using Popup = UIPopupInactivityBonusPanelController;
  auto& popup = kit.AddPanel<Popup, UIPopupInactivityBonusPanelData>(
      UIPopupInactivityBonusPanelData::kPanelName, kModalPanel);
  DressBonusPopup(popup, kViolet, "icons/calendar");
}

}  // namespace

void AddBonusOffers(Kit& kit) {
  // The lookup happens once, here: a client made later would never get the factory. Without a
  // client the component and the popups are still added.
  if (const Ref<APIService> api = Assets::Find<APIService>()) {
    api->makeOffersHandler = [](BriskoApi::BKAPI& client) -> std::unique_ptr<IOffersHandler> {
      // The new handler belongs to whoever calls the factory, which keeps no state of its own.
      return std::make_unique<APIServiceOffersHandler>(client);
    };
  }
  kit.AddMetaComponent<RewardBonus, RewardBonusHandler>(
      kComponentName, {AdService::kServiceName, IBackendService::kServiceName}, &WireHandler);
  AddMidEndPopup(kit);
  AddInactivityPopup(kit);
}

}  // namespace content
