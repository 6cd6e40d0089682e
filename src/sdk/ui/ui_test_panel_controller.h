#pragma once

#include <string>

#include "base/record.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/ui/ui_panel.h"

namespace BriskoSDK {

/// Opens the sample panel.
struct UITestPanelData final : UIPanelData {
  static constexpr const char* kPanelName = "PanelTest";
  UITestPanelData() : UIPanelData(kPanelName) {}

  std::string title;

  void Fields(hx::FieldList& field) override {
    UIPanelData::Fields(field);
    field("title", title);
  }
};

/// The smallest panel, as a pattern for new ones: it shows a title.
class UITestPanelController final : public UIPanelController {
 public:
  hx::Ref<hx::Label> _text;
  hx::Ref<hx::Button> _button;

  void Init(const PanelData& data) override;
  void OnButtonClick() {}
};

}  // namespace BriskoSDK
