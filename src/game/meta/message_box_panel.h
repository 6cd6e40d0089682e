#pragma once

#include <string>

#include "game/meta/ui_callback.h"
#include "game/meta/widgets.h"

/// The one box through which the game tells and asks. Set it up by chained calls, then show it.
class MessageBoxPanel : public hx::Component {
 public:
  bool activeSelf() const { return Owner().IsActiveSelf(); }

  MessageBoxPanel& WithTitle(const std::string& text);
  MessageBoxPanel& WithBody(const std::string& text);
  MessageBoxPanel& WithYesCallback(UI_Callback::Click callback);
  MessageBoxPanel& WithNoCallback(UI_Callback::Click callback);
  MessageBoxPanel& WithCloseCallback(UI_Callback::Click callback);
  MessageBoxPanel& WithIcon(hx::Sprite picture);

  void Show(bool withBg, bool withTitle, bool withClose, bool withIcon);
  /// Hides the box, then runs the close callback once.
  void Close();

  hx::Ref<hx::Object> _bg, _closeButton;
  hx::Ref<hx::Image> _icon;
  hx::Ref<hx::Label> _title, _body;
  hx::Ref<hx::Button> _noButton, _yesButton;
  hx::Ref<hx::Label> _noButtonText, _yesButtonText;

 private:
  UI_Callback::Click _closeCallback;
};
