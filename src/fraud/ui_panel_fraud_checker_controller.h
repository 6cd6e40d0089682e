#pragma once

#include "sdk/ui/ui_panel.h"

namespace hx {
class Button;
class Label;
}  // namespace hx

namespace BriskoSDK {

/// The check: a countdown, then a correct and a wrong button. The detector closes it.
class UIPanelFraudCheckerController final : public UIPanelController {
 public:
  struct UIPanelFraudCheckerPanelData final : UIPanelData {
    UIPanelFraudCheckerPanelData() : UIPanelData("PanelFraudChecker") {}

    /// Called for every press.
    hx::Callback<void(bool isCorrect)> OnFraudCheckerResult;
  };

  hx::Ref<hx::Button> _correctButton;
  hx::Ref<hx::Button> _wrongButton;
  hx::Ref<hx::Label> _countdownText;

  void Init(const PanelData& data) override;

 private:
  hx::Routine Countdown();
  void ShowCount(std::string_view text);
  void ShowButtons(bool shown);

  hx::RoutineHandle _countdownRoutine;
};

}  // namespace BriskoSDK
