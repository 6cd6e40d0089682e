#include "debugtools/debugger/hideable_area.h"

#include "debugtools/debugger/debugger_utilities.h"

using namespace hx;

namespace BriskoSDK::Debugger {

void HideableArea::Initialize(const InputPtr& data) {
  const auto record = std::dynamic_pointer_cast<HideableAreaInputData>(data);
  if (!record) {
    return DebuggerUtilities::Log(
        "Invalid input data for HideableArea. Expected HideableAreaInputData. Got " + NameOf(data),
        DebuggerUtilities::LogType::Error);
  }
  if (titleText) titleText->SetText(record->title);
  SetIsShown(record->startOpen);
  foldButton->onClick.Clear();
  foldButton->onClick.Add([this] { Toggle(); });
  SetInitialized();
}

void HideableArea::SetIsShown(bool shown) {
  if (shown == _isShown) return;
  _isShown = shown;
  for (const Ref<Widget>& child : _children) {
    if (child) child->Owner().SetActive(shown);
  }
  if (foldIcon) foldIcon->SetLocalEuler({0, 0, shown ? 0.0f : 90.0f});
}

void HideableArea::AddChild(Widget& widget) {
  _children.emplace_back(widget);
  widget.Owner().SetActive(_isShown);
}

void OverrideFieldWidget::Initialize(const InputPtr& data) {
  _data = std::dynamic_pointer_cast<OverrideFieldInputData>(data);
  if (!_data) {
    return DebuggerUtilities::Log(
        "Invalid input data for OverrideFieldWidget. Expected OverrideFieldInputData.",
        DebuggerUtilities::LogType::Error);
  }
  toggle->Initialize(std::make_shared<ToggleWidget::ToggleInputData>(
      _data->key, _data->isOverridden, [this](bool on) { OnOverrideToggle(on); }));
  valueInput->onEndEdit.Clear();
  valueInput->onEndEdit.Add([this](const std::string& text) { OnValueChange(text); });
  UpdateValueField(_data->isOverridden);
  SetInitialized();
}

void OverrideFieldWidget::UpdateValueField(bool isOverridden) {
  valueInput->readOnly = !isOverridden;
  valueInput->SetInteractable(isOverridden);  // which also dims it
  const std::string& shown = isOverridden ? _data->overrideValue : _data->configValue;
  valueInput->SetTextSilently(shown.empty() ? MissingPlaceholder : shown);
}

void OverrideFieldWidget::OnOverrideToggle(bool isOverridden) {
  UpdateValueField(isOverridden);
  if (_data->onOverrideToggle) _data->onOverrideToggle(isOverridden);
}

void OverrideFieldWidget::OnValueChange(const std::string& text) {
  _data->overrideValue = text;
  if (_data->onValueChange) _data->onValueChange(text);
}

}  // namespace BriskoSDK::Debugger
