/*
 * Passes a panel's events on to its controller, doing nothing without one, and makes the records
 * that open it.
 */
#include "sdk/ui/ui_panel.h"

#include "base/log.h"
#include "base/type_name.h"
#include "engine/scene/object.h"

namespace BriskoSDK {

void UIPanelController::LogWrongData(const std::type_info& expected) const {
  hx::Log::Error("The panel \"{}\" needs a {}", Owner().Name(), hx::TypeName(expected));
}

PanelData UIPanel::NewRecord() const {
  // The callback picks the derived type, without which the controller's Expect would reject the
  // record.
  PanelData record = newRecord ? newRecord() : std::make_shared<UIPanelData>();
  // Replaces any name set by the record's constructor, since panels are found by their object's
  // name.
  record->panelName = Owner().Name();
  return record;
}

void UIPanel::Init(const PanelData& data) {
  if (controller) controller->Init(data);
}

void UIPanel::SetData(const PanelData& data) {
  if (controller) controller->SetData(data);
}

void UIPanel::OnFront() {
  if (controller) controller->OnFront();
}

void UIPanel::OnBehind() {
  if (controller) controller->OnBehind();
}

}  // namespace BriskoSDK
