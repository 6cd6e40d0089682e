#pragma once

#include "platform/dialogs.h"
#include "standin/common/stand_in.h"

namespace standin {

/// Draws the system's dialogs over the app.
class Dialogs final : public StandInWith<>, public platform::Dialogs {
 public:
  void Show(platform::Dialog dialog) override;
};

}  // namespace standin
