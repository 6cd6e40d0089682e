/*
 * Keeps the list of widgets on a debug page and redraws or reloads them. Every widget goes through
 * AssignWidget, which records it, notes whether it can reload, and puts it into the foldable area
 * that is open at that moment. TryRedraw clears the page and calls DrawScreen, but only while the
 * page is dirty. Clearing also closes the open area and marks the page dirty again.
 */
#include "debugtools/debugger/debug_screen.h"

#include "engine/scene/object.h"
#include "engine/ui/scroll_view.h"

using namespace hx;

namespace BriskoSDK::Debugger {

void DebugScreen::Initialize(const InputPtr&) { SetInitialized(); }

void DebugScreen::SetupScreenInfoAs(std::string name) {
  _screenName = std::move(name);
  // Inactive objects are searched too, so a hidden screen still finds its scroll view. If there is
  // none, _parent stays as it was, and while that is null Parent() gives the screen's own object.
  const Ref<ScrollView> scroll = Owner().GetInChildren<ScrollView>(Search::IncludeInactive);
  if (scroll && scroll->content) _parent = scroll->content->Owner();
}

void DebugScreen::TryRedraw() {
  if (!_isDirty) return;
  ClearDisplay();
  DrawScreen();
  // Comes last because ClearDisplay sets the flag; cleared any earlier, it would stay set and each
  // show would draw again.
  _isDirty = false;
}

void DebugScreen::ClearDisplay() {
  for (const Ref<Widget>& widget : _widgets) {
    // A widget may have been destroyed elsewhere, which leaves its reference empty.
    if (widget) Destroy(widget->Owner());
  }
  _widgets.clear();
  // This list holds plain pointers into the widgets, so it must be emptied together with them.
  _reloadableWidgets.clear();
  // Otherwise the next widget would be added to an area that was just destroyed.
  CloseHideableArea();
  _isDirty = true;
}

void DebugScreen::ReloadWidgets() {
  // A reload may draw the screen again, so the list is walked by position.
  for (size_t i = 0; i < _reloadableWidgets.size(); ++i) {
    // These names refer into the vector, which a redraw can empty or refill, so they must not be
    // used after Reload.
    const auto& [widget, reloadable] = _reloadableWidgets[i];
    // The reference guards the plain pointer beside it, as both stand for the same widget.
    if (widget) reloadable->Reload();
  }
}

void DebugScreen::Register(Widget& widget) {
  _widgets.emplace_back(widget);
  if (auto* reloadable = dynamic_cast<IReloadable*>(&widget)) {
    _reloadableWidgets.emplace_back(widget, reloadable);
  }
  if (_currentHideableArea) _currentHideableArea->AddChild(widget);
}

void DebugScreen::OpenHideableArea(std::string title) {
  const Ref<HideableArea> area = WidgetFactory::MakeHideableArea(Parent(), std::move(title));
  // Registered before it becomes the current area, so it isn't added to itself. If another area is
  // still open, the new one goes into that.
  AssignWidget(area);
  _currentHideableArea = area;
}

void DebugScreen::InsertInHideableArea(std::string title, const std::vector<Ref<Widget>>& widgets) {
  OpenHideableArea(std::move(title));
  // Held here because closing clears the member. Closing at once keeps widgets registered later
  // out of this area.
  const Ref<HideableArea> area = _currentHideableArea;
  CloseHideableArea();
  if (!area) return;
  const int start = area->Owner().SiblingIndex() + 1;
  for (size_t i = 0; i < widgets.size(); ++i) {
    // Empty entries are skipped, so results from the makers below can be passed in unchecked.
    if (!widgets[i]) continue;
    widgets[i]->Owner().SetSiblingIndex(start + static_cast<int>(i));
    area->AddChild(*widgets[i]);
  }
}

// The makers from here on share one path: the factory builds the widget below Parent(), and
// AssignWidget registers it. An empty result is returned without being registered.
Ref<LabelWidget> DebugScreen::AddLabel(std::string title, std::string value,
                                       Callback<std::string()> reload) {
  return AssignWidget(
      WidgetFactory::Label(Parent(), std::move(title), std::move(value), std::move(reload)));
}

Ref<LabelCopyWidget> DebugScreen::AddLabelWithCopyButton(std::string title, std::string value,
                                                         Callback<std::string()> reload) {
  return AssignWidget(WidgetFactory::LabelWithCopyButton(Parent(), std::move(title),
                                                         std::move(value), std::move(reload)));
}

Ref<SimpleButtonWidget> DebugScreen::SimpleButton(std::string text, Action onClick) {
  return AssignWidget(WidgetFactory::SimpleButton(Parent(), std::move(text), std::move(onClick)));
}

Ref<SpacerWidget> DebugScreen::AddSpacer(float height) {
  return AssignWidget(WidgetFactory::Spacer(Parent(), height));
}

Ref<InputFieldWidget> DebugScreen::InputField(std::string label, std::string value,
                                              Callback<void(std::string)> onChange,
                                              Callback<void(std::string)> onEndEdit) {
  return AssignWidget(WidgetFactory::InputField(Parent(), std::move(label), std::move(value),
                                                std::move(onChange), std::move(onEndEdit)));
}

Ref<ToggleWidget> DebugScreen::Toggle(std::string label, bool value,
                                      Callback<void(bool)> onChange) {
  return AssignWidget(
      WidgetFactory::Toggle(Parent(), std::move(label), value, std::move(onChange)));
}

Ref<SliderWidget> DebugScreen::Slider(std::string label, float value, float min, float max,
                                      bool wholeNumbers, Callback<void(float)> onChange) {
  return AssignWidget(WidgetFactory::Slider(Parent(), std::move(label), value, min, max,
                                            wholeNumbers, std::move(onChange)));
}

// Unlike OpenHideableArea, this doesn't make the area current, so the widgets that follow aren't
// put into it.
Ref<HideableArea> DebugScreen::AddHideableArea(std::string title) {
  return AssignWidget(WidgetFactory::MakeHideableArea(Parent(), std::move(title)));
}

}  // namespace BriskoSDK::Debugger
