/*
 * Configures the widgets of the kit from their records. An Initialize here casts the record to the
 * widget's own kind through Accept; a refusal is logged and leaves the widget's state as it was,
 * otherwise the parts are filled and the widget is marked initialised. Listeners are cleared
 * before new ones are added, so configuring a widget twice does not make one tap or edit call back
 * twice.
 */
#include "debugtools/debugger/widgets.h"

#include <cmath>

#include "debugtools/debugger/debugger_utilities.h"
#include "engine/ui/ui_rect.h"

using namespace hx;

namespace BriskoSDK::Debugger {
namespace {

// The cast gives null both for an absent record and for one of another kind, so a single test
// covers the two. The result shares ownership with the caller's pointer.
template <class Record>
std::shared_ptr<Record> Accept(const InputPtr& data, const std::string& refusal) {
  auto record = std::dynamic_pointer_cast<Record>(data);
  if (!record) DebuggerUtilities::Log(refusal, DebuggerUtilities::LogType::Error);
  return record;
}

// A template may lack a text part; its text is then dropped.
void SetText(const Ref<Label>& label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace

// Under the default floating-point rounding mode 2.5 gives 2 and 3.5 gives 4.
float RoundHalfToEven(float value) { return std::nearbyint(value); }

void LabelWidget::Initialize(const InputPtr& data) {
  const auto record =
      Accept<LabelInputData>(data, "Invalid input data for LabelWidget. Expected LabelInputData.");
  if (!record) return;
  SetText(titleText, record->label);
  SetText(valueText, record->valueText);
  // Assigned even when empty, so that configuring the label again with a fixed value also ends the
  // earlier reload function.
  _reloadCallback = record->reloadCallback;
  SetInitialized();
}

void LabelWidget::Reload() {
  if (_reloadCallback) SetText(valueText, _reloadCallback());
}

void LabelCopyWidget::Initialize(const InputPtr& data) {
  // The copy button works even when the record was refused: it copies what is shown.
  if (copyButton) {
    copyButton->onClick.Clear();
    // The text is read at the tap, so a value that Reload has changed since is the one copied.
    copyButton->onClick.Add([this] { DebuggerUtilities::CopyToClipboard(ValueText()); });
  }
  LabelWidget::Initialize(data);
}

void SimpleButtonWidget::Initialize(const InputPtr& data) {
  const auto record = Accept<ButtonInputData>(
      data, "Invalid input data for SimpleButtonWidget. Expected ButtonInputData.");
  if (!record) return;
  SetText(buttonText, record->buttonText);
  button->onClick.Clear();
  if (record->onClick) button->onClick.Add(record->onClick);
  SetInitialized();
}

void ToggleWidget::Initialize(const InputPtr& data) {
  const auto record = Accept<ToggleInputData>(
      data, "Invalid input data for ToggleWidget. Expected ToggleInputData.");
  if (!record) return;
  // The range is set before the value, so the value is never applied against the template's own
  // range.
  slider->SetRange(0, 1, true);
  slider->SetValueSilently(record->value ? 1 : 0);
  SetText(titleText, record->label);
  button->onClick.Clear();
  button->onClick.Add([this, onChange = record->onChange] {
    // The slider flips first, so the callback gets the new state: from 0 it moves to 1 and
    // onChange receives true.
    slider->SetValue(slider->Value() == 0 ? 1 : 0);
    if (onChange) onChange(Value());
  });
  SetInitialized();
}

void SliderWidget::Initialize(const InputPtr& data) {
  const auto record = Accept<SliderInputData>(
      data, "Invalid input data for SliderWidget. Expected SliderInputData. Got " + NameOf(data));
  if (!record) return;
  float min = record->minValue;
  float max = record->maxValue;
  float value = record->value;
  if (record->useWholeNumbers) {
    // Bounds and value are rounded alike: 0.5 to 3.5 with value 2.5 becomes 0 to 4 with value 2.
    min = RoundHalfToEven(min);
    max = RoundHalfToEven(max);
    value = RoundHalfToEven(value);
  }
  SetText(titleText, record->label);
  // Old listeners go before the range and value change, and the new one is added after, so setting
  // up the slider does not call the record's onChange.
  slider->onValueChanged.Clear();
  slider->SetRange(min, max, record->useWholeNumbers);
  slider->SetValueSilently(value);
  if (record->onChange) slider->onValueChanged.Add(record->onChange);
  SetInitialized();
}

void InputFieldWidget::Initialize(const InputPtr& data) {
  const auto record = Accept<InputFieldInputData>(
      data,
      "Invalid input data for InputFieldWidget. Expected InputFieldInputData. Got " + NameOf(data));
  if (!record) return;
  SetText(titleText, record->label);
  inputField->onValueChanged.Clear();
  inputField->onEndEdit.Clear();
  inputField->SetTextSilently(record->value);
  if (record->onValueChanged) {
    // The lambda holds its own copy of the callback, so the record need not outlive this call.
    inputField->onValueChanged.Add(
        [call = record->onValueChanged](const std::string& text) { call(text); });
  }
  if (record->onEndEdit) {
    inputField->onEndEdit.Add([call = record->onEndEdit](const std::string& text) { call(text); });
  }
  SetInitialized();
}

void SpacerWidget::Initialize(const InputPtr& data) {
  const auto record = Accept<SpacerInputData>(
      data, "Invalid input data for SpacerWidget. Expected SpacerInputData.");
  if (!record) return;
  UiRect::Of(Owner()).SetSizeDelta({0, record->height});
  SetInitialized();
}

}  // namespace BriskoSDK::Debugger
