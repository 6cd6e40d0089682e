/*
 * Hides both answer buttons, counts down from three in real seconds, then shows them and reports
 * each press as right or wrong through the callback carried in the panel data.
 */
#include "fraud/ui_panel_fraud_checker_controller.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

using namespace hx;

namespace BriskoSDK {
namespace {

constexpr int kCountFrom = 3;

}  // namespace

void UIPanelFraudCheckerController::Init(const PanelData& data) {
  const auto check = std::dynamic_pointer_cast<UIPanelFraudCheckerPanelData>(data);
  // Data of another panel type casts to null, and the panel is then left as it was.
  if (!check) return;
  if (!_correctButton || !_wrongButton) {
    return Log::Error("UIPanelFraudCheckerController: Button references are null!");
  }
  if (!_countdownText) Log::Error("UIPanelFraudCheckerController: The countdown label is missing");
  if (!check->OnFraudCheckerResult) {
    Log::Error("UIPanelFraudCheckerController: The result callback is missing");
  }

  for (const bool isCorrect : {true, false}) {
    Event<>& onClick = (isCorrect ? _correctButton : _wrongButton)->onClick;
    // A repeated Init would otherwise stack listeners, and one press would be reported more than
    // once.
    onClick.Clear();
    onClick.Add([check, isCorrect] { check->OnFraudCheckerResult(isCorrect); });
  }
  ShowButtons(false);
  // A countdown still running from an earlier Init would show the buttons too early.
  _countdownRoutine.Stop();
  _countdownRoutine = StartRoutine(Countdown());
}

Routine UIPanelFraudCheckerController::Countdown() {
  for (int count = kCountFrom; count > 0; --count) {
    ShowCount(ToText(count));
    co_await RealSeconds{1};  // the popup may have stopped game time
  }
  ShowCount("");
  ShowButtons(true);
}

void UIPanelFraudCheckerController::ShowCount(std::string_view text) {
  if (_countdownText) _countdownText->SetText(text);
}

void UIPanelFraudCheckerController::ShowButtons(bool shown) {
  _correctButton->Owner().SetActive(shown);
  _wrongButton->Owner().SetActive(shown);
}

}  // namespace BriskoSDK
