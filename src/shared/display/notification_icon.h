/*
 * Sets the text, when there is a label for it, before the object is activated.
 */
#pragma once

#include <string_view>

#include "engine/ui/label.h"

/// A badge with an optional text.
class NotificationIcon : public hx::Component {
 public:
  void Show(std::string_view text) {
    if (_text) _text->SetText(text);
    Owner().SetActive(true);
  }
  void Hide() { Owner().SetActive(false); }

  hx::Ref<hx::Label> _text;
};
