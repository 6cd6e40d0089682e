#pragma once

#include <string>
#include <vector>

#include "debugtools/debugger/debugger_utilities.h"
#include "debugtools/debugger/hideable_area.h"
#include "engine/scene/assets.h"
#include "engine/scene/template.h"

namespace BriskoSDK::Debugger {

/// The templates of the widget kit, one per widget class.
class WidgetCollectionData final : public hx::Asset {
 public:
  struct Entry {
    /// The widget class's full name, as `LabelWidget::kClassName`.
    std::string className;
    hx::Template source;
  };
  std::vector<Entry> widgetTemplates;
};

/// Makes widgets from their templates and initialises them.
namespace WidgetFactory {

/// Adds the templates; a class already known keeps its first one.
void Initialize(const WidgetCollectionData& data);
const hx::Template* FindTemplate(const std::string& className);

/// A copy of `T`'s template under `container`, or nothing, with an error, when there is none.
template <class T>
hx::Ref<T> InstantiateWidget(hx::Object& container) {
  const hx::Template* source = FindTemplate(T::kClassName);
  if (!source) {
    DebuggerUtilities::Log(std::string("Widget template not found for type: ") + T::kClassName,
                           DebuggerUtilities::LogType::Error);
    return nullptr;
  }
  return hx::Instantiate(*source, {.parent = container}).Get<T>();
}

/// Each returns nothing when the kit has no template of that kind.
template <class T>
hx::Ref<T> Make(hx::Object& container, InputPtr data) {
  const hx::Ref<T> widget = InstantiateWidget<T>(container);
  if (widget) widget->Initialize(data);
  return widget;
}

hx::Ref<LabelWidget> Label(hx::Object& container, std::string label, std::string value,
                           hx::Callback<std::string()> reload = {});
hx::Ref<LabelCopyWidget> LabelWithCopyButton(hx::Object& container, std::string label,
                                             std::string value,
                                             hx::Callback<std::string()> reload = {});
hx::Ref<SimpleButtonWidget> SimpleButton(hx::Object& container, std::string text,
                                         hx::Action onClick);
hx::Ref<ToggleWidget> Toggle(hx::Object& container, std::string label, bool value,
                             hx::Callback<void(bool)> onChange);
hx::Ref<SliderWidget> Slider(hx::Object& container, std::string label, float value, float min,
                             float max, bool wholeNumbers, hx::Callback<void(float)> onChange);
hx::Ref<InputFieldWidget> InputField(hx::Object& container, std::string label, std::string value,
                                     hx::Callback<void(std::string)> onValueChanged,
                                     hx::Callback<void(std::string)> onEndEdit);
hx::Ref<SpacerWidget> Spacer(hx::Object& container, float height);
/// Folded.
hx::Ref<HideableArea> MakeHideableArea(hx::Object& container, std::string title);

}  // namespace WidgetFactory
}  // namespace BriskoSDK::Debugger
