/*
 * Runs a bonus popup whose close button fades in after a delay and whose offer may time out.
 * Enabling hides the button and starts the delay, Init loads the texts, delay and countdown from
 * the panel data, and OnFrame drives both clocks from there. Expiry takes the same path as a tap
 * on the close button unless a claim is pending. Claims and dismissals go to the mid-session or
 * end-session call of the reward service by a flag in the data, and the data's own callbacks are
 * run at the end.
 */
#include "sdk/offers/ui_popup_mid_end_sessions_bonus_controller.h"

#include <cmath>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/scene/time.h"
#include "sdk/offers/reward_bonus.h"
#include "sdk/ui/animation_tween.h"

namespace BriskoSDK {

using namespace hx;

namespace {

constexpr float kCloseScaleFrom = 0.7f;
constexpr float kCloseScaleSeconds = 0.25f;
constexpr float kCloseFadeSeconds = 0.125f;

}  // namespace

std::string UIPopupMidEndSessionsBonusController::FormatTimeLeft(float seconds) {
  // Whole seconds first: taking the minutes and the rounded seconds apart would show 59.6 s as
  // "00m:60s", a time that no clock shows.
  const long whole = std::max(0L, std::lround(seconds));
  // Minutes are not carried into hours: 59.6 rounds to 60 and gives "01m:00s", while 3600 gives
  // "60m:00s". Negative input shows as "00m:00s".
  return fmt::format("{:02}m:{:02}s", whole / 60, whole % 60);
}

void UIPopupMidEndSessionsBonusController::HandleEnable() {
  UIPopupBonusPanelControllerBase::HandleEnable();
  // Read while the pivot is at its own value: HandleDisable undoes any temporary centring, so a
  // later enable does not take the centre for the original.
  if (_closeButtonRect) _closeButtonOriginalPivot = _closeButtonRect->Pivot();
  _closeButtonPivotTemporarilyCentered = false;
  SetCloseButtonShown(false);
  // The close button's delay counts from here, not from Init.
  _enabledTime = static_cast<float>(Time::Now());
}

void UIPopupMidEndSessionsBonusController::HandleDisable() {
  UIPopupBonusPanelControllerBase::HandleDisable();
  if (_closeButtonTween) _closeButtonTween->StopAllTweens();
  // The flag is still set if the scale tween never reached its completion step, which otherwise
  // puts the pivot back.
  if (_closeButtonPivotTemporarilyCentered) MovePivot(_closeButtonOriginalPivot);
  _closeButtonPivotTemporarilyCentered = false;
  SetCloseButtonShown(false);
  if (_closeButtonCanvasGroup) _closeButtonCanvasGroup->alpha = 0;
  if (_closeButtonRect) _closeButtonRect->Owner().SetLocalScale({1, 1, 1});
}

void UIPopupMidEndSessionsBonusController::Init(const PanelData& data) {
  UIPopupBonusPanelControllerBase::Init(data);
  if (!BonusPanelData) return;
  _isDismissing = false;
  _isClaiming = false;
  if (headerText) headerText->SetText(BonusPanelData->title);
  if (bodyText) bodyText->SetText(BonusPanelData->body);
  _closeButtonShowDelay = BonusPanelData->closeDelay;
  if (expirityTimerText) expirityTimerText->Owner().SetActive(BonusPanelData->expirityTimerEnabled);
  timeToExpire = BonusPanelData->expirityTime;
  UpdateTimerText();
}

void UIPopupMidEndSessionsBonusController::OnFrame() {
  if (!_closeButtonShown && Time::Now() > _enabledTime + _closeButtonShowDelay) ShowCloseButton();
  // The countdown runs only while its label exists and is active. With the label off, time does
  // not pass for the offer and it does not expire here.
  if (!expirityTimerText || !expirityTimerText->Owner().IsActive() || !timeToExpire) return;
  if (!BonusPanelData || !BonusPanelData->expirityTimerEnabled) return;
  *timeToExpire = std::max(0.0f, *timeToExpire - static_cast<float>(Time::Delta()));
  UpdateTimerText();
  if (*timeToExpire > 0) return;
  // Emptied so that expiry is handled once; the next frame returns at the check above. The label
  // already reads "00m:00s" by now.
  timeToExpire.reset();
  // A claim under way settles the offer by its own answer: dismissing it as well would both pay
  // the player and run the cancel path.
  if (!_isClaiming) OnCloseButtonClicked();
}

void UIPopupMidEndSessionsBonusController::UpdateTimerText() {
  if (!expirityTimerText || !timeToExpire) return;
  const std::string left = FormatTimeLeft(*timeToExpire);
  // If the pattern yields no text, the bare time is shown instead.
  expirityTimerText->SetText(FormatPattern(expirityTimerString, {left}).value_or(left));
}

void UIPopupMidEndSessionsBonusController::SetCloseButtonShown(bool shown) {
  _closeButtonShown = shown;
  if (_closeButton) _closeButton->Owner().SetActive(shown);
}

void UIPopupMidEndSessionsBonusController::MovePivot(Vec2 pivot) {
  if (!_closeButtonRect) return;
  UiRect& rect = *_closeButtonRect;
  const Vec2 size = rect.Size();
  const Vec2 old = rect.Pivot();
  const Vec3 scale = rect.Owner().LocalScale();
  rect.SetPivot(pivot);
  // A new pivot alone would shift the button by the distance between the two pivots, so the
  // position moves by the same amount. For a button 40 wide, going from pivot x 1 to 0.5 at scale
  // 1 moves it by -20; at scale 0.7 it would be -14.
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(size.x * (pivot.x - old.x) * scale.x,
                                                          size.y * (pivot.y - old.y) * scale.y));
}

void UIPopupMidEndSessionsBonusController::ShowCloseButton() {
  SetCloseButtonShown(true);
  if (!_closeButtonRect) return;
  // Centred so that the button grows around its middle. This comes before the shrink below,
  // because MovePivot reads the current scale.
  if (!_closeButtonPivotTemporarilyCentered) {
    MovePivot({0.5f, 0.5f});
    _closeButtonPivotTemporarilyCentered = true;
  }
  Object& button = _closeButtonRect->Owner();
  button.SetLocalScale({kCloseScaleFrom, kCloseScaleFrom, 1});
  if (_closeButtonCanvasGroup) _closeButtonCanvasGroup->alpha = 0;
  // Without a tween the button appears at full size at once. Its pivot then stays centred until
  // HandleDisable puts it back.
  if (!_closeButtonTween) {
    button.SetLocalScale({1, 1, 1});
    if (_closeButtonCanvasGroup) _closeButtonCanvasGroup->alpha = 1;
    return;
  }
  const Ref<Object> target = button;
  _closeButtonTween->AnimateVector3("mid.end.close.scale", {kCloseScaleFrom, kCloseScaleFrom, 1},
                                    {1, 1, 1}, kCloseScaleSeconds,
                                    {this,
                                     [target](Vec3 scale) {
                                       if (target) target->SetLocalScale(scale);
                                     }},
                                    {this,
                                     [this] {
                                       // Does nothing if HandleDisable has already restored the
                                       // pivot.
                                       if (_closeButtonPivotTemporarilyCentered)
                                         MovePivot(_closeButtonOriginalPivot);
                                       _closeButtonPivotTemporarilyCentered = false;
                                     }},
                                    AnimationTween::EaseType::EaseOut);
  const Ref<CanvasGroup> group = _closeButtonCanvasGroup;
  // The fade takes half as long as the growth, so the button is opaque while it is still growing.
  _closeButtonTween->AnimateFloat("mid.end.close.alpha", 0, 1, kCloseFadeSeconds,
                                  {this,
                                   [group](float alpha) {
                                     if (group) group->alpha = alpha;
                                   }},
                                  {}, AnimationTween::EaseType::EaseOut);
}

void UIPopupMidEndSessionsBonusController::Claim(Callback<void(bool)> callback) {
  if (!_rewardBonus || !BonusPanelData) return callback(false);
  // While this is set, an expiring countdown does not dismiss the offer; OnClaim clears it.
  _isClaiming = true;
  if (BonusPanelData->isMidSession) {
    _rewardBonus->ClaimMidSessionsOffer(std::move(callback), BonusPanelData->PlacementId,
                                        WholeAmount());
  } else {
    _rewardBonus->ClaimEndSessionsOffer(std::move(callback), BonusPanelData->PlacementId,
                                        WholeAmount());
  }
}

void UIPopupMidEndSessionsBonusController::OnClaim(bool isSuccess) {
  _isClaiming = false;
  // Held here so that the callbacks below do not depend on what the base class does with
  // BonusPanelData. A failed claim ends in the cancel callback.
  const std::shared_ptr<UIPopupMidEndSessionsBonusPanelData> record = BonusPanelData;
  UIPopupBonusPanelControllerBase::OnClaim(isSuccess);
  if (!record) return;
  if (isSuccess) {
    record->OnSuccessCallback();
  } else {
    record->OnCancelCallback();
  }
}

void UIPopupMidEndSessionsBonusController::OnCloseButtonClicked() {
  if (_isDismissing || !BonusPanelData) return;
  _isDismissing = true;
  LogEventOfferDismissed();
  SetRaycastBlocker(true);
  // The pending answer shares ownership of the data, so its cancel callback can still be reached
  // if the panel is given other data meanwhile.
  const std::shared_ptr<UIPopupMidEndSessionsBonusPanelData> record = BonusPanelData;
  const Callback<void(bool)> closed = {this, [this, record](bool) {
                                         SetRaycastBlocker(false);
                                         ClosePanel();
                                         // Runs after the panel is closed, and whether or not the
                                         // service reports success.
                                         record->OnCancelCallback();
                                       }};
  if (!_rewardBonus) return closed(false);
  if (record->isMidSession) {
    _rewardBonus->DismissMidSessionOffer(closed);
  } else {
    _rewardBonus->DismissEndSessionOffer(closed);
  }
}

void UIPopupMidEndSessionsBonusController::OnCoinAmountChanged(float amount) {
  UIPopupBonusPanelControllerBase::OnCoinAmountChanged(amount);
  if (BonusPanelData) ShowAmount(BonusPanelData->coinCounter, amount);
}

}  // namespace BriskoSDK
