/*
 * Fills the panel from its record and connects the button.
 */
#include "sdk/ui/ui_test_panel_controller.h"

namespace BriskoSDK {

void UITestPanelController::Init(const PanelData& data) {
  // Null is allowed here and returns quietly, whereas Expect would log it as an error.
  if (!data) return;
  const auto record = Expect<UITestPanelData>(data);
  if (!record) return;
  _text->SetText(record->title);
  _button->onClick.Add(this, &UITestPanelController::OnButtonClick);
}

}  // namespace BriskoSDK
