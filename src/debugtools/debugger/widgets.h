#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "debugtools/debugger/widget.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

// The debugger's widget kit. Each widget is a copy of a template that carries the parts named here,
// and is configured by one record.

namespace BriskoSDK::Debugger {

#define HX_INPUT_DATA(Owner, Name) \
  const char* FullName() const override { return "BriskoSDK.Debugger." #Owner "." #Name; }

/// A title and a value, which a reload function may keep current.
class LabelWidget : public Widget, public IReloadable {
 public:
  static constexpr const char* kClassName = "BriskoSDK.Debugger.LabelWidget";
  struct LabelInputData : InputData {
    LabelInputData(std::string l, std::string v, hx::Callback<std::string()> r = {})
        : label(std::move(l)), valueText(std::move(v)), reloadCallback(std::move(r)) {}
    HX_INPUT_DATA(LabelWidget, LabelInputData)
    std::string label;
    std::string valueText;
    hx::Callback<std::string()> reloadCallback;
  };

  hx::Ref<hx::Label> titleText;
  hx::Ref<hx::Label> valueText;

  void Initialize(const InputPtr& data) override;
  void Reload() override;
  std::string ValueText() const { return valueText ? valueText->Text() : ""; }

 protected:
  hx::Callback<std::string()> _reloadCallback;
};

/// A label whose value goes to the clipboard at a tap on its copy button.
class LabelCopyWidget final : public LabelWidget {
 public:
  static constexpr const char* kClassName = "BriskoSDK.Debugger.LabelCopyWidget";
  hx::Ref<hx::Button> copyButton;
  void Initialize(const InputPtr& data) override;
};

class SimpleButtonWidget final : public Widget {
 public:
  static constexpr const char* kClassName = "BriskoSDK.Debugger.SimpleButtonWidget";
  struct ButtonInputData : InputData {
    ButtonInputData(std::string t, hx::Action c = {}) : buttonText(std::move(t)), onClick(c) {}
    HX_INPUT_DATA(SimpleButtonWidget, ButtonInputData)
    std::string buttonText;
    hx::Action onClick;
  };

  hx::Ref<hx::Button> button;
  hx::Ref<hx::Label> buttonText;
  void Initialize(const InputPtr& data) override;
};

/// A switch: a slider from 0 to 1 that a tap on the button flips.
class ToggleWidget final : public Widget {
 public:
  static constexpr const char* kClassName = "BriskoSDK.Debugger.ToggleWidget";
  struct ToggleInputData : InputData {
    ToggleInputData(std::string l, bool v, hx::Callback<void(bool)> c = {})
        : label(std::move(l)), value(v), onChange(std::move(c)) {}
    HX_INPUT_DATA(ToggleWidget, ToggleInputData)
    std::string label;
    bool value = false;
    hx::Callback<void(bool)> onChange;
  };

  hx::Ref<hx::Label> titleText;
  hx::Ref<hx::Button> button;
  hx::Ref<hx::Slider> slider;

  void Initialize(const InputPtr& data) override;
  bool Value() const { return slider && slider->Value() > 0; }
  /// Exactly as a tap.
  void Toggle() { button->Click(); }
};

class SliderWidget final : public Widget {
 public:
  static constexpr const char* kClassName = "BriskoSDK.Debugger.SliderWidget";
  struct SliderInputData : InputData {
    HX_INPUT_DATA(SliderWidget, SliderInputData)
    std::string label;
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool useWholeNumbers = false;
    hx::Callback<void(float)> onChange;
  };

  hx::Ref<hx::Label> titleText;
  hx::Ref<hx::Slider> slider;
  void Initialize(const InputPtr& data) override;
};

class InputFieldWidget final : public Widget {
 public:
  static constexpr const char* kClassName = "BriskoSDK.Debugger.InputFieldWidget";
  struct InputFieldInputData : InputData {
    HX_INPUT_DATA(InputFieldWidget, InputFieldInputData)
    std::string label;
    std::string value;
    hx::Callback<void(std::string)> onValueChanged;
    hx::Callback<void(std::string)> onEndEdit;
  };

  hx::Ref<hx::Label> titleText;
  hx::Ref<hx::InputField> inputField;
  void Initialize(const InputPtr& data) override;
};

class SpacerWidget final : public Widget {
 public:
  static constexpr const char* kClassName = "BriskoSDK.Debugger.SpacerWidget";
  struct SpacerInputData : InputData {
    explicit SpacerInputData(float h) : height(h) {}
    HX_INPUT_DATA(SpacerWidget, SpacerInputData)
    float height = 0;
  };
  void Initialize(const InputPtr& data) override;
};

/// Takes any record and shows nothing.
class LogEntryWidget final : public Widget {
 public:
  static constexpr const char* kClassName = "BriskoSDK.Debugger.LogEntryWidget";
  void Initialize(const InputPtr&) override {}
};

/// Rounds to the nearest whole number, a half to the even neighbour.
float RoundHalfToEven(float value);

}  // namespace BriskoSDK::Debugger
