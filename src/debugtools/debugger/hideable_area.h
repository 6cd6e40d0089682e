#pragma once

#include <vector>

#include "debugtools/debugger/widgets.h"
#include "engine/ui/image.h"

namespace BriskoSDK::Debugger {

/// A foldable heading: the widgets added to it are shown only while it is unfolded.
class HideableArea final : public Widget {
 public:
  static constexpr const char* kClassName = "BriskoSDK.Debugger.HideableArea";
  struct HideableAreaInputData : InputData {
    HideableAreaInputData(std::string t, bool open) : title(std::move(t)), startOpen(open) {}
    HX_INPUT_DATA(HideableArea, HideableAreaInputData)
    std::string title;
    bool startOpen = false;
  };

  hx::Ref<hx::Label> titleText;
  hx::Ref<hx::Button> foldButton;
  hx::Ref<hx::Object> foldIcon;

  void Initialize(const InputPtr& data) override;
  bool IsShown() const { return _isShown; }
  /// Acts only on a change.
  void SetIsShown(bool shown);
  void AddChild(Widget& widget);
  void Toggle() { SetIsShown(!_isShown); }
  const std::vector<hx::Ref<Widget>>& Children() const { return _children; }

 private:
  std::vector<hx::Ref<Widget>> _children;
  bool _isShown = false;
};

/// One property of a unit's configuration: whether it is overridden, and with what.
class OverrideFieldWidget final : public Widget {
 public:
  static constexpr const char* kClassName = "BriskoSDK.Debugger.OverrideFieldWidget";
  /// Stands in for an empty value.
  static constexpr const char* MissingPlaceholder = "\u2014";

  struct OverrideFieldInputData : InputData {
    HX_INPUT_DATA(OverrideFieldWidget, OverrideFieldInputData)
    std::string key;
    std::string configValue;
    std::string overrideValue;
    bool isOverridden = false;
    hx::Callback<void(bool)> onOverrideToggle;
    hx::Callback<void(std::string)> onValueChange;
  };

  hx::Ref<ToggleWidget> toggle;
  hx::Ref<hx::InputField> valueInput;

  void Initialize(const InputPtr& data) override;
  std::string Key() const { return _data ? _data->key : ""; }
  std::string Value() const { return valueInput->Text(); }
  bool IsOverridden() const { return toggle->Value(); }
  void UpdateValueField(bool isOverridden);
  void OnOverrideToggle(bool isOverridden);
  void OnValueChange(const std::string& text);

 private:
  std::shared_ptr<OverrideFieldInputData> _data;
};

}  // namespace BriskoSDK::Debugger
