/*
 * Decides each frame whether the booster button should be on screen and keeps its countdown
 * current. OnFrame first tries to bind, then compares WantsToOpen with `visible` and plays the
 * matching transition, and draws the timer only while shown. Binding adds the button's own
 * CanBeOpened to the open conditions and the kit's popup call to the click actions; other code can
 * add to both lists. The booster itself belongs to the kit's handler and is only read here.
 */
#include "studio/zolmeta/coin_booster_button.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "ads/ad_service.h"
#include "engine/scene/time.h"
#include "sdk/core/brisko_meta.h"
#include "studio/zolmeta/coin_booster_confirmation_popup.h"
#include "studio/zolmeta/coin_booster_popup.h"
#include "studio/zolmeta/draggable.h"
#include "studio/zolmeta/zolmeta.h"

namespace TarsenSDK::Zolmeta {

using namespace hx;

namespace {

/// The root, when the kit is on.
Ref<Zolmeta> Kit() {
  const Ref<Zolmeta> root = Zolmeta::instance();
  // A root that is switched off counts as absent, so callers need a single null check.
  return root && root->IsEnabled() ? root : nullptr;
}

}  // namespace

std::string CoinBoosterButton::FormatTimeLeft(float seconds) {
  const float left = std::max(0.0f, seconds);
  // Both parts are floored first because the format rounds: 59.7 seconds would otherwise show as
  // "0:60" instead of "0:59".
  return fmt::format("{:.0f}:{:02.0f}", std::floor(left / 60), std::floor(std::fmod(left, 60.0f)));
}

void CoinBoosterButton::OnCreate() {
  if (const Ref<BriskoSDK::BriskoMeta> root = BriskoSDK::BriskoMeta::Existing()) {
    adService = root->GetService<BriskoSDK::AdService>(false);
  }
  // Dragging applies to the main view when one is set, else to the button's own object. A
  // Draggable already there is disabled, not removed, when dragging is unwanted.
  Object& dragged = _mainView ? _mainView->Owner() : Owner();
  if (const Ref<Draggable> present = dragged.Get<Draggable>(); present && !_dragable) {
    present->SetEnabled(false);
  } else if (!present && _dragable) {
    dragged.Add<Draggable>();
  }
}

void CoinBoosterButton::OnEnable() { Bind(); }

void CoinBoosterButton::OnDisable() { Unbind(); }

void CoinBoosterButton::Bind() {
  // Without the root yet the button waits; its frame step tries again.
  if (_bound || !Kit()) return;
  _bound = true;
  RegisterOpenCondition({this, &CoinBoosterButton::CanBeOpened});
  SubscribeOnClick({Kit().Get(), &Zolmeta::ShowBoosterPopup});
  if (_button) _button->onClick.Add(this, &CoinBoosterButton::OnClick);
}

void CoinBoosterButton::Unbind() {
  if (!_bound) return;
  _bound = false;
  DeRegisterOpenCondition({this, &CoinBoosterButton::CanBeOpened});
  if (const auto root = Kit()) UnsubscribeOnClick({root.Get(), &Zolmeta::ShowBoosterPopup});
  if (_button) _button->onClick.Remove(this, &CoinBoosterButton::OnClick);
}

bool CoinBoosterButton::CanBeOpened() const {
  if (muteBkBooster && muteBkBooster->Value()) return false;
  // Both popups hide the button through their static flags for as long as they are open.
  if (CoinBoosterConfirmationPopup::IsActive || CoinBoosterPopup::IsActive) return false;
  // A loaded rewarded video is enough to offer a booster. Without one, the button may still open
  // while a booster exists, so that its countdown stays visible.
  if (adService && adService->RewardedVideoLoaded()) return true;
  const auto root = Kit();
  return root && root->CoinBoosterHandler() && root->CoinBoosterHandler()->BoosterData();
}

bool CoinBoosterButton::WantsToOpen() const {
  const auto root = Kit();
  if (!root || !root->CoinBoosterHandler() || !root->CoinBoosterHandler()->IsOn()) return false;
  // The default counts only while the list is empty. Once bound, CanBeOpened is in the list, and
  // one failing condition is enough to hide the button.
  if (_openConditions.empty()) return _openByDefault;
  return std::ranges::all_of(_openConditions, [](const Predicate& holds) { return holds(); });
}

void CoinBoosterButton::Show() {
  visible = true;
  if (_animator) _animator->Play("Show");
}

void CoinBoosterButton::Hide() {
  visible = false;
  if (_animator) _animator->Play("Hide");
}

void CoinBoosterButton::OnFrame() {
  Bind();
  if (WantsToOpen() != visible) WantsToOpen() ? Show() : Hide();
  if (visible) ShowTimer();
}

void CoinBoosterButton::ShowTimer() {
  const auto root = Kit();
  const auto handler = root ? root->CoinBoosterHandler() : nullptr;
  // Without a handler this is an empty optional, so the check below covers a missing kit, a
  // missing handler and no booster alike.
  const auto& booster = handler ? handler->BoosterData() : std::nullopt;
  const auto setArrow = [this](bool on) {
    if (_arrow) _arrow->SetActive(on);
  };
  if (!booster) {
    if (_timerText) _timerText->SetText(DEFAULT_TIMER_TEXT);
    if (blinks) {
      blinks = false;
      setArrow(false);
    }
    return;
  }
  if (_arrow && !_arrow->IsActiveSelf()) setArrow(true);
  // The ad's length is added to the booster only when the ad ends. Until then the elapsed time
  // runs ahead, so text and expiry are left alone.
  if (handler->IsPausedForAds()) return;
  const float now = static_cast<float>(Time::Real());
  if (booster->IsExpired(now)) {
    blinks = false;
    if (_animator) _animator->Play("Explode");
    if (_timerText) _timerText->SetText(DEFAULT_TIMER_TEXT);
    setArrow(false);
    return;
  }
  // With a duration of 60 the pulse starts at 50 elapsed seconds. `blinks` lets it start once
  // rather than on every frame.
  if (booster->Elapsed(now) >= booster->_duration - CoinBoosterData::ExpiringPeriod && !blinks) {
    blinks = true;
    if (_animator) _animator->Play("Pulse");
  }
  if (_timerText) _timerText->SetText(FormatTimeLeft(booster->TimeToExpire(now)));
}

void CoinBoosterButton::OnClick() {
  // Runs a copy, so an action may subscribe or unsubscribe while the loop is going.
  const std::vector<Action> actions = _onClick;
  for (const Action& action : actions) action();
}

void CoinBoosterButton::RegisterOpenCondition(const Predicate& condition) {
  // Equal conditions are kept once, so a single DeRegisterOpenCondition undoes any number of
  // registrations.
  if (std::ranges::find(_openConditions, condition) == _openConditions.end()) {
    _openConditions.push_back(condition);
  }
}

void CoinBoosterButton::DeRegisterOpenCondition(const Predicate& condition) {
  std::erase(_openConditions, condition);
}

void CoinBoosterButton::SubscribeOnClick(const Action& action) {
  if (std::ranges::find(_onClick, action) == _onClick.end()) _onClick.push_back(action);
}

void CoinBoosterButton::UnsubscribeOnClick(const Action& action) { std::erase(_onClick, action); }

void CoinBoosterButton::PlaceAt(const UiRect& rectangle, bool overrideHierarchy) {
  Object& object = Owner();
  if (overrideHierarchy) object.SetParent(rectangle.Owner());
  // Written after the change of parent, so this position is the one that stands: the rectangle's,
  // with 20 taken from y.
  object.SetPosition(rectangle.Owner().Position() - Vec3(0, 20, 0));
}

void CoinBoosterButton::SelfDestoy(float delay) { Destroy(Owner(), std::max(0.0f, delay)); }

}  // namespace TarsenSDK::Zolmeta
