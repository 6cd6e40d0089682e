#pragma once

#include <optional>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "sdk/offers/ui_popup_bonus_panel_controller_base.h"

namespace BriskoSDK {

class AnimationTween;

/// The popup of a bonus in a round or after it. Its close button comes after a delay, and it may
/// count down to the offer's expiry, which declines the offer as the close button would.
class UIPopupMidEndSessionsBonusController final
    : public UIPopupBonusPanelControllerBase<UIPopupMidEndSessionsBonusPanelData> {
 public:
  hx::Ref<AnimationTween> _closeButtonTween;
  hx::Ref<hx::UiRect> _closeButtonRect;
  hx::Ref<hx::CanvasGroup> _closeButtonCanvasGroup;
  hx::Ref<hx::Label> headerText;
  hx::Ref<hx::Label> bodyText;
  hx::Ref<hx::Label> expirityTimerText;
  /// {0} is the time left.
  std::string expirityTimerString = "Offer will expire in {0}";

  void Init(const PanelData& data) override;
  void OnFrame() override;

  /// "01m:30s" for 90 seconds.
  static std::string FormatTimeLeft(float seconds);
  bool IsCloseButtonShown() const { return _closeButtonShown; }
  std::optional<float> TimeToExpire() const { return timeToExpire; }

 protected:
  void Claim(hx::Callback<void(bool)> callback) override;
  void OnCloseButtonClicked() override;
  void HandleEnable() override;
  void HandleDisable() override;
  std::string GetAnalyticsOfferType() const override { return "midsession"; }
  void OnCoinAmountChanged(float amount) override;
  void OnClaim(bool isSuccess) override;

 private:
  void ShowCloseButton();
  void SetCloseButtonShown(bool shown);
  /// Moves the pivot while the button stays where it is.
  void MovePivot(hx::Vec2 pivot);
  void UpdateTimerText();

  float _closeButtonShowDelay = 3;
  float _enabledTime = 0;
  hx::Vec2 _closeButtonOriginalPivot{0.5f, 0.5f};
  bool _closeButtonPivotTemporarilyCentered = false;
  bool _closeButtonShown = false;
  bool _isDismissing = false;
  bool _isClaiming = false;
  std::optional<float> timeToExpire;
};

}  // namespace BriskoSDK
