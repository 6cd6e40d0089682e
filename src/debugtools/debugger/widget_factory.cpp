/*
 * Keeps one template per widget class name and turns plain arguments into ready widgets.
 * Initialize fills a table that the engine holds, and FindTemplate reads it for the header's Make,
 * which copies the template under the container and hands the copy its record. The makers below
 * differ in the record and widget type they choose, while the widget's own Initialize decides what
 * the values do. Initialize has to run before the first widget is made, because a class without a
 * template gives a logged error and an empty reference.
 */
#include "debugtools/debugger/widget_factory.h"

#include "base/ordered_map.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

using namespace hx;

namespace BriskoSDK::Debugger::WidgetFactory {
namespace {

// Engine::Use is asked for this type by both Initialize and FindTemplate, so the type itself is
// the key to the shared table.
struct Templates {
  OrderedMap<Template> byClass;
};

}  // namespace

void Initialize(const WidgetCollectionData& data) {
  auto& templates = Engine::Use<Templates>().byClass;
  for (const WidgetCollectionData::Entry& entry : data.widgetTemplates) {
    // An entry without a source is skipped and does not claim its class name. Given A with no
    // source, then A with t1, then A with t2, the table keeps t1.
    if (entry.source && !templates.Contains(entry.className)) {
      templates.Set(entry.className, entry.source);
    }
  }
}

// A null result means that no template is known, and InstantiateWidget tests for it before
// copying.
const Template* FindTemplate(const std::string& className) {
  return Engine::Use<Templates>().byClass.Find(className);
}

Ref<LabelWidget> Label(Object& container, std::string label, std::string value,
                       Callback<std::string()> reload) {
  return Make<LabelWidget>(container, std::make_shared<LabelWidget::LabelInputData>(
                                          std::move(label), std::move(value), std::move(reload)));
}

// Takes the same record type as Label, because LabelCopyWidget passes its record on to
// LabelWidget::Initialize, which refuses other kinds.
Ref<LabelCopyWidget> LabelWithCopyButton(Object& container, std::string label, std::string value,
                                         Callback<std::string()> reload) {
  return Make<LabelCopyWidget>(
      container, std::make_shared<LabelWidget::LabelInputData>(std::move(label), std::move(value),
                                                               std::move(reload)));
}

Ref<SimpleButtonWidget> SimpleButton(Object& container, std::string text, Action onClick) {
  return Make<SimpleButtonWidget>(container, std::make_shared<SimpleButtonWidget::ButtonInputData>(
                                                 std::move(text), std::move(onClick)));
}

Ref<ToggleWidget> Toggle(Object& container, std::string label, bool value,
                         Callback<void(bool)> onChange) {
  return Make<ToggleWidget>(container, std::make_shared<ToggleWidget::ToggleInputData>(
                                           std::move(label), value, std::move(onChange)));
}

Ref<SliderWidget> Slider(Object& container, std::string label, float value, float min, float max,
                         bool wholeNumbers, Callback<void(float)> onChange) {
  auto record = std::make_shared<SliderWidget::SliderInputData>();
  record->label = std::move(label);
  // The value and the bounds go in as given; SliderWidget does the rounding when whole numbers are
  // asked for.
  record->value = value;
  record->minValue = min;
  record->maxValue = max;
  record->useWholeNumbers = wholeNumbers;
  record->onChange = std::move(onChange);
  return Make<SliderWidget>(container, record);
}

Ref<InputFieldWidget> InputField(Object& container, std::string label, std::string value,
                                 Callback<void(std::string)> onValueChanged,
                                 Callback<void(std::string)> onEndEdit) {
  auto record = std::make_shared<InputFieldWidget::InputFieldInputData>();
  record->label = std::move(label);
  record->value = std::move(value);
  record->onValueChanged = std::move(onValueChanged);
  record->onEndEdit = std::move(onEndEdit);
  return Make<InputFieldWidget>(container, record);
}

Ref<SpacerWidget> Spacer(Object& container, float height) {
  return Make<SpacerWidget>(container, std::make_shared<SpacerWidget::SpacerInputData>(height));
}

Ref<HideableArea> MakeHideableArea(Object& container, std::string title) {
  return Make<HideableArea>(
      container, std::make_shared<HideableArea::HideableAreaInputData>(std::move(title), false));
}

}  // namespace BriskoSDK::Debugger::WidgetFactory
