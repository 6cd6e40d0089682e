#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shared/display/notification_icon.h"

namespace BriskoSDK {

/// One row of the multi-row widget. Any of its parts may be absent.
class PanelWidgetItem : public hx::UiComponent {
 public:
  hx::Ref<hx::Label> _textContent;
  hx::Ref<hx::Image> _background;
  hx::Ref<NotificationIcon> _notificationIcon;

  void SetText(std::string_view text) {
    if (_textContent) _textContent->SetText(text);
  }
  void SetData(std::string_view text, hx::Sprite picture) {
    SetText(text);
    if (_background) _background->SetSprite(std::move(picture));
  }
  void ShowNotification() {
    if (_notificationIcon) _notificationIcon->Show("!");
  }
  void HideNotification() {
    if (_notificationIcon) _notificationIcon->Hide();
  }
};

/// The row of the coin balance. It only marks the place: the widget sets the numbers.
class CoinBalanceWidget final : public PanelWidgetItem {};

/// A row that shows either a word or a running time, each with a picture of its own.
class WordOrTimerWidget : public PanelWidgetItem {
 public:
  hx::Ref<hx::Image> _textImage;
  hx::Sprite _spriteText;
  hx::Sprite _spriteTimer;

 protected:
  void ShowWord(std::string_view word) { Show(_spriteText, word); }
  void ShowTimer(std::string_view time) { Show(_spriteTimer, time); }

 private:
  void Show(const hx::Sprite& picture, std::string_view text) {
    if (_textImage) _textImage->SetSprite(picture);
    SetText(text);
  }
};

}  // namespace BriskoSDK
