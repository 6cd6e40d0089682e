#pragma once

#include "platform/clipboard.h"
#include "standin/common/stand_in.h"

namespace standin {

/// The desktop's clipboard, or in a headless run one of its own.
class Clipboard final : public StandInWith<>, public platform::Clipboard {
 public:
  std::string Text() const override {
    return Around().desktop.readClipboard ? Around().desktop.readClipboard() : _text;
  }
  void SetText(const std::string& text) override {
    Record("SetText", {{"text", text}});
    _text = text;
    Around().desktop.writeClipboard(text);
  }

 private:
  std::string _text;
};

}  // namespace standin
