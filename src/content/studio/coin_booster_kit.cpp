/*
 * Builds the coin booster's offer, confirmation, notice and button in code.
 * RegisterBoosterTemplates puts the container and the popups under the names they are loaded by,
 * and AddBoosterToGameScene creates the button with the holder that feeds on the game's events.
 * The builders hand their widgets and an animator to the kit's classes, which do the rest. Clips
 * find their targets by path, so the names of the children and of the states are part of the
 * contract.
 */
#include "content/studio/coin_booster_kit.h"

#include "content/kit/widgets.h"
#include "content/meta/panels.h"
#include "content/screens/pieces.h"
#include "content/studio/studio_assets.h"
#include "content/style/style.h"
#include "engine/audio/audio_source.h"
#include "sdk/ui/ui_safe_area.h"
#include "studio/zolmeta/coin_booster_button.h"
#include "studio/zolmeta/coin_booster_confirmation_popup.h"
#include "studio/zolmeta/coin_booster_popup.h"
#include "studio/zolmeta/notifications_popup.h"
#include "studio/zolmeta/swipe_to_close.h"
#include "studio/zolmeta/zolmeta_booster_holder.h"
#include "studio/zolmeta/zolmeta_container.h"

namespace content {

using namespace hx;
using namespace content::style;
using namespace TarsenSDK::Zolmeta;

namespace {

// Above the game's screens, below the kit's panels.
constexpr int kBoosterSortOrder = 60;
constexpr float kPopSeconds = 0.25f;

/// "Idle" keeps `window` off, "Show" pops it up and "Hide" takes it away; hidden, it takes no
/// touches.
Animator& AddWindowStates(Object& root, const std::string& window, const std::string& card) {
  // The animator sits on the root and not on the window it switches off, so it stays active to
  // play "Show" again. Times inside a clip are shares of its length: "Hide" shrinks the card for
  // 0.15 seconds and switches the window off at 1, its end. Switching it off at 0 would cut the
  // motion.
  Animator& animator = root.Add<Animator>();
  animator.AddState(Clip("Idle").Activate(window, 0, false))
      .AddState(
          Clip("Show", kPopSeconds).Activate(window, 0, true).Scale(card, Curve::EaseOut(0.7f, 1)))
      .AddState(Clip("Hide", 0.15f).Scale(card, Curve::EaseIn(1, 0.7f)).Activate(window, 1, false));
  return animator;
}

UiRect& FullScreen(Object& root) { return UiRect::Of(root).Stretch(); }

void BuildContainer(Object& root) {
  root.Add<Canvas>().SetReferenceSizeToFit(kCanvasSize).SetSortOrder(kBoosterSortOrder);
  auto& container = root.Add<ZolmetaContainer>();
  UiRect& canvas = UiRect::Of(root);
  // What is spawned goes inside the safe area, while the canvas itself still covers the whole
  // screen.
  container._originToSpawn = UiRect::Of(KitSafeArea(canvas).Owner());
}

void BuildOffer(Object& root) {
  auto& popup = root.Add<CoinBoosterPopup>();
  UiRect& window = FullScreen(root).AddChild("Window");
  window.Stretch();
  const PopupParts parts = Popup(window, "Coin booster", kViolet);
  screens::Translate(parts.title, "COIN_BOOSTER");
  Showpiece(parts.card, "Picture", Sized({300, 300}), "icons/rocket");
  popup._descriptionText = Paragraph(parts.card, "Description", Sized({kPopupInnerWidth, 130}), "");
  screens::Translate(
      PushButton(parts.card, "Accept", Sized(kButtonSize), {"Watch video", "glyphs/video", kOrange},
                 {&popup, &CoinBoosterPopup::Confirm})
          .label,
      "WATCH_VIDEO");
  // No action is given here. The popup receives the button itself and a canvas group on it,
  // through which it can control the button's look and touches.
  Button& close = CloseButton(parts.card);
  popup._closeButtonComp = close;
  popup._closeButton = close.Owner().Add<CanvasGroup>();
  popup._window = window.Owner();
  // "Window/Card" is the path from the root to the card that Popup makes inside the window. Only
  // the card scales; the window around it is just switched on and off.
  popup._animator = AddWindowStates(root, "Window", "Window/Card");
}

// Uses the same window and states as the offer, but adds no button, so closing is left to the
// popup's class. The timer starts empty for that class to fill.
void BuildConfirmation(Object& root) {
  auto& popup = root.Add<CoinBoosterConfirmationPopup>();
  UiRect& window = FullScreen(root).AddChild("Window");
  window.Stretch();
  const PopupParts parts = Popup(window, "Booster on!", kGreen);
  screens::Translate(parts.title, "BOOSTER_ON");
  Showpiece(parts.card, "Picture", Sized({260, 260}), "icons/boost");
  popup._descriptionText = Paragraph(parts.card, "Description", Sized({kPopupInnerWidth, 90}),
                                     "Your coins are boosted for");
  popup._timerText = Heading(parts.card, "Timer", Sized({kPopupInnerWidth, 120}), "", kTitleText);
  popup._animator = AddWindowStates(root, "Window", "Window/Card");
}

void BuildNotice(Object& root) {
  auto& notice = root.Add<NotificationsPopup>();
  UiRect& area = FullScreen(root);
  // The clips move the card within its slot, which holds it just under the top bar.
  UiRect& slot = Box(area, "Slot", At(Align::Top, {0, -230}, {900, 230}));
  // Closing switches this child off, which clears the swipe detector for the next showing.
  UiRect& card = Card(slot, "Notice", Inset(), kSnow);
  // Off from the start, so nothing shows before "Open" switches it on.
  card.Owner().SetActive(false);
  Icon(card, "Icon", At(Align::Left, {40, 0}, {130, 130}), "icons/rocket");
  notice._notificationTitle =
      Heading(card, "Title", Strip(Align::Top, 30, 80, 200), "", kBodyText + 8).SetTitle();
  notice._notificationText = Paragraph(card, "Text", Strip(Align::Top, 110, 90, 200), "");
  auto& swipe = card.Owner().Add<SwipeToClose>();
  // Each direction has a handler of its own, matched by a clip of the same name below, so the card
  // can leave the way it was swiped. A plain tap opens the offer instead.
  swipe.OnSwipeUp.Add(&notice, &NotificationsPopup::CloseSwipeUp);
  swipe.OnSwipeLeft.Add(&notice, &NotificationsPopup::CloseSwipeLeft);
  swipe.OnSwipeRight.Add(&notice, &NotificationsPopup::CloseSwipeRight);
  swipe.OnClicked.Add(&notice, &NotificationsPopup::OpenBoosterPopup);

  // The sound has a child of its own beside the slot, so switching the card off does not silence
  // it.
  AudioSource& sound = root.AddChild("Sound").Add<AudioSource>();
  sound.clip = AudioClip::Load("Notification");
  notice._sound = sound;

  constexpr const char* kCard = "Slot/Notice";
  const Vec3 away(0, 400, 0);
  // Makes a closing clip: the card moves from its resting place to the given offset in 0.25
  // seconds and is switched off only at the end. "Close" and "CloseSwipeUp" share the upward
  // offset that "Open" starts from, while the sideways ones travel 1200 units, more than the
  // card's width of 900.
  const auto leave = [&](const char* name, Vec3 to) {
    return Clip(name, 0.25f).Move(kCard, {}, to, Curve::EaseIn()).Activate(kCard, 1, false);
  };
  Animator& animator = root.Add<Animator>();
  animator.AddState(Clip("Idle").Activate(kCard, 0, false))
      .AddState(Clip("Open", 0.3f).Activate(kCard, 0, true).Move(kCard, away, {}, Curve::EaseOut()))
      .AddState(leave("Close", away))
      .AddState(leave("CloseSwipeUp", away))
      .AddState(leave("CloseSwipeLeft", {-1200, 0, 0}))
      .AddState(leave("CloseSwipeRight", {1200, 0, 0}));
  notice._animator = animator;
}

CoinBoosterButton& BuildButton(UiRect& area) {
  UiRect& holder = Box(area, "CoinBoosterButton", At(Align::TopRight, {-30, -640}, {250, 150}));
  auto& button = holder.Add<CoinBoosterButton>();
  // The clips switch and scale this inner view, not the holder, so the button's component and its
  // animator keep running while the icon is hidden.
  UiRect& view = Box(holder, "MainView", Inset());
  button._mainView = view;
  UiRect& face = Pill(view, "Face", Inset(), kSun.face);
  button._button = Tappable(face);
  Icon(face, "Icon", At(Align::Top, {0, -10}, {80, 80}), "icons/boost");
  button._timerText = Heading(face, "Timer", Strip(Align::Bottom, 10, 50, 12), "", 34, kInk);
  button._arrow = Icon(face, "Arrow", At(Align::TopRight, {-10, -10}, {44, 44}),
                       "glyphs/chevron_up", kGreen.face)
                      .Owner()
                      .SetActive(false);
  button.muteBkBooster = nullptr;

  Animator& animator = holder.Owner().Add<Animator>();
  // "Pulse" and "Explode" only scale, so they are seen only while the view is already on. Both
  // begin and end at 1, leaving the button at its normal size. "Explode" peaks at 1.35 after 0.4
  // of its 0.4 seconds, which is 0.16 seconds in.
  animator.AddState(Clip("Idle").Activate("MainView", 0, false))
      .AddState(Clip("Show", kPopSeconds)
                    .Activate("MainView", 0, true)
                    .Scale("MainView", Curve::EaseOut(0.5f, 1)))
      .AddState(Clip("Hide", 0.15f)
                    .Scale("MainView", Curve::EaseIn(1, 0.5f))
                    .Activate("MainView", 1, false))
      .AddState(Clip("Pulse", 0.5f).Scale("MainView", {{0, 1}, {0.5f, 1.15f}, {1, 1}}))
      .AddState(Clip("Explode", 0.4f).Scale("MainView", {{0, 1}, {0.4f, 1.35f}, {1, 1}}));
  button._animator = animator;
  return button;
}

}  // namespace

// Must run before the kit loads any of these by name. The first name is the key to load by, and
// for the offer it includes a folder; the second is the template's own name.
void RegisterBoosterTemplates() {
  LoadableTemplates::Register("ZolmetaContainer", Template("ZolmetaContainer", &BuildContainer));
  LoadableTemplates::Register("CoinBoosterPopup/CoinBoosterPopup",
                              Template("CoinBoosterPopup", &BuildOffer));
  LoadableTemplates::Register("CoinBoosterConfirmationPopup",
                              Template("CoinBoosterConfirmationPopup", &BuildConfirmation));
  LoadableTemplates::Register("NotificationsPopup", Template("NotificationsPopup", &BuildNotice));
}

void AddBoosterToGameScene() {
  Object& canvasObject = Object::Create("CoinBoosterCanvas");
  // One below the container's order, 59 against 60, so popups and notices cover the button.
  canvasObject.Add<Canvas>().SetReferenceSizeToFit(kCanvasSize).SetSortOrder(kBoosterSortOrder - 1);
  CoinBoosterButton& button =
      BuildButton(UiRect::Of(KitSafeArea(UiRect::Of(canvasObject)).Owner()));
  // Like the kit's coin widget, it keeps out of the way of the game's popups and pages.
  meta::FollowGameShade(UiRect::Of(button.Owner()), true);
  // The play counters and the game's flags decide whether the icon may show at all.
  button.RegisterOpenCondition({&button, [] {
                                  // The holder is looked up at each check and not captured, since
                                  // it is created only further down. While there is none, nothing
                                  // forbids the icon and the answer is yes.
                                  const auto holder = ZolmetaBoosterHolder::instance();
                                  return !holder || holder->IsIconVisible();
                                }});

  // The same events that BuildGameBridge gives to its helper, so the holder and the bridge follow
  // one source.
  const TarsenSDKAddition::EventsHolder& events = GameEvents();
  auto& holder = Object::Create("ZolmetaBoosterHolder").Add<ZolmetaBoosterHolder>();
  // The game's flags go in as lists of one: this one holds back the icon, the next one the popup
  // that opens by itself.
  holder.preventIconShowingVariables = {events.preventIconShowingVariable};
  holder.preventAutoOpenPopupVariables = {events.preventAutoOpenPopupVariable};
  holder.gamec = RemoteGameValues();
  holder.evGameStarted = events.evGameStarted;
  holder.evMovePerformed = events.evMovePerformed;
  holder.evLevelStarted = events.evLevelStarted;
}

}  // namespace content
