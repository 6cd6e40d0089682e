#pragma once

#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace BriskoSDK {

/// Keeps a label as wide as its text needs, within limits. Destroys its object when that has no
/// label or no layout element.
class TextWidthResizer final : public hx::UiComponent {
 public:
  // By default those on the same object.
  hx::Ref<hx::Label> _text;
  hx::Ref<hx::LayoutElement> _layoutElement;
  float _minWidth = 0;
  float _maxWidth = 200;

  void ResizeText();
  void SetWidth(float width);

  void OnCreate() override;
  void OnDisable() override;

 private:
  void SetPreferredWidth(float width);
};

}  // namespace BriskoSDK
