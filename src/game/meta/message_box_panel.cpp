/*
 * Fills the box through chained setters, then shows or closes it. Each setter writes to its widget
 * at once and returns the panel. Nothing here resets a part between uses, so a caller has to set
 * each text, picture and callback that should differ from the last time. The close callback alone
 * is held in the panel until Close takes it.
 */
#include "game/meta/message_box_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/meta/support.h"

using namespace hx;

namespace {

void Rebind(Button& button, UI_Callback::Click callback) {
  // Without the clearing, a click would also run the callback of an earlier message.
  button.onClick.Clear();
  button.onClick.Add(std::move(callback));
}

}  // namespace

MessageBoxPanel& MessageBoxPanel::WithTitle(const std::string& text) {
  _title->SetText(text);
  return *this;
}

MessageBoxPanel& MessageBoxPanel::WithBody(const std::string& text) {
  _body->SetText(text);
  return *this;
}

MessageBoxPanel& MessageBoxPanel::WithYesCallback(UI_Callback::Click callback) {
  Rebind(*_yesButton, std::move(callback));
  _yesButtonText->SetText(Localized("Yes"));
  return *this;
}

MessageBoxPanel& MessageBoxPanel::WithNoCallback(UI_Callback::Click callback) {
  Rebind(*_noButton, std::move(callback));
  _noButtonText->SetText(Localized("No"));
  return *this;
}

MessageBoxPanel& MessageBoxPanel::WithCloseCallback(UI_Callback::Click callback) {
  _closeCallback = std::move(callback);
  return *this;
}

MessageBoxPanel& MessageBoxPanel::WithIcon(Sprite picture) {
  _icon->SetSprite(std::move(picture));
  return *this;
}

void MessageBoxPanel::Show(bool withBg, bool withTitle, bool withClose, bool withIcon) {
  _bg->SetActive(withBg);
  SetShown(_icon, withIcon);
  _closeButton->SetActive(withClose);
  SetShown(_title, withTitle);
  // The box becomes active last, when its parts are already switched on or off.
  Owner().SetActive(true);
}

void MessageBoxPanel::Close() {
  Owner().SetActive(false);
  // The box is hidden before the callback runs, so a callback that shows it again for another
  // message is not undone by this call.
  _closeCallback.Take()();
}
