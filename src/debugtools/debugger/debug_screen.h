#pragma once

#include <string>
#include <vector>

#include "debugtools/debugger/widget_factory.h"

namespace BriskoSDK::Debugger {

/// One page of the debugger. It draws its widgets at its first show, and again at a later show
/// once something has marked it dirty; while it is on top its live rows reload every frame.
class DebugScreen : public Widget {
 public:
  /// Where the widgets go: the content node, or the screen's own object.
  hx::Object& Parent() const { return _parent ? *_parent : Owner(); }
  const std::string& ScreenName() const { return _screenName; }
  void SetScreenName(std::string name) { _screenName = std::move(name); }
  bool IsDirty() const { return _isDirty; }
  void SetDirty() { _isDirty = true; }
  const std::vector<hx::Ref<Widget>>& Widgets() const { return _widgets; }

  void Initialize(const InputPtr& data) override;
  virtual int SortOrder() const { return 0; }
  virtual void OnScreenShow() { TryRedraw(); }
  virtual void OnScreenHide() {}
  void OnFrame() override { ReloadWidgets(); }

  /// Names the screen and sends its widgets to the content of the first scroll view in it.
  void SetupScreenInfoAs(std::string name);

  void TryRedraw();
  void ClearDisplay();
  void ReloadWidgets();

  /// Registers a widget; an open foldable area takes it in.
  template <class T>
  hx::Ref<T> AssignWidget(hx::Ref<T> widget) {
    if (widget) Register(*widget);
    return widget;
  }
  void OpenHideableArea(std::string title);
  void CloseHideableArea() { _currentHideableArea = nullptr; }
  /// Puts registered widgets into a new area, right below it.
  void InsertInHideableArea(std::string title, const std::vector<hx::Ref<Widget>>& widgets);

  // What screens build themselves of. Each returns nothing when the kit lacks the template.
  hx::Ref<LabelWidget> AddLabel(std::string title, std::string value,
                                hx::Callback<std::string()> reload = {});
  hx::Ref<LabelCopyWidget> AddLabelWithCopyButton(std::string title, std::string value,
                                                  hx::Callback<std::string()> reload = {});
  hx::Ref<SimpleButtonWidget> SimpleButton(std::string text, hx::Action onClick);
  hx::Ref<SpacerWidget> AddSpacer(float height);
  hx::Ref<InputFieldWidget> InputField(std::string label, std::string value,
                                       hx::Callback<void(std::string)> onChange,
                                       hx::Callback<void(std::string)> onEndEdit = {});
  hx::Ref<ToggleWidget> Toggle(std::string label, bool value, hx::Callback<void(bool)> onChange);
  hx::Ref<SliderWidget> Slider(std::string label, float value, float min, float max,
                               bool wholeNumbers, hx::Callback<void(float)> onChange);
  hx::Ref<HideableArea> AddHideableArea(std::string title);

 protected:
  /// Builds the widgets.
  virtual void DrawScreen() {}

  hx::Ref<hx::Object> _parent;
  std::string _screenName;

 private:
  void Register(Widget& widget);

  bool _isDirty = true;
  std::vector<hx::Ref<Widget>> _widgets;
  std::vector<std::pair<hx::Ref<Widget>, IReloadable*>> _reloadableWidgets;
  hx::Ref<HideableArea> _currentHideableArea;
};

/// A screen that the debugger finds by itself and lists on its home screen.
class AutoRegisterDebugScreen : public DebugScreen {
 public:
  int SortOrder() const override { return 999; }
  /// The class's own short name.
  virtual std::string DefaultScreenName() const = 0;
  void SetupScreenInfo() { SetupScreenInfoAs(DefaultScreenName()); }
};

}  // namespace BriskoSDK::Debugger
