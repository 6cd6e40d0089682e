#pragma once

#include <string>
#include <vector>

#include "base/callback.h"

namespace platform {

struct Dialog {
  struct Button {
    std::string label;
    hx::Action onClick;
  };

  std::string title;
  std::string message;
  std::vector<Button> buttons;
  /// Runs instead of a button's action when the dialog is left without one.
  hx::Action onDismiss;
};

/// The system's modal dialogs. One closes before its action runs.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual void Show(Dialog dialog) = 0;
};

}  // namespace platform
