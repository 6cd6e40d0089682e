#pragma once

#include "sdk/offers/ui_popup_bonus_panel_controller_base.h"

namespace BriskoSDK {

/// The welcome-back popup. Its close button is there from the start.
class UIPopupInactivityBonusPanelController final
    : public UIPopupBonusPanelControllerBase<UIPopupInactivityBonusPanelData> {
 public:
  hx::Ref<hx::Label> headerText;
  hx::Ref<hx::Label> bodyText;

  void Init(const PanelData& data) override;

 protected:
  void Claim(hx::Callback<void(bool)> callback) override;
  void OnCloseButtonClicked() override;
  std::string GetAnalyticsOfferType() const override { return "inactivity"; }
  void OnCoinAmountChanged(float amount) override;

 private:
  bool _isDismissing = false;
};

}  // namespace BriskoSDK
