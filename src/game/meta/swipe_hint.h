#pragma once

#include "engine/scene/component.h"

/// Takes the first game's swipe hint away for good at the first touch.
class RightLeftBeginerDone : public hx::Component {
 public:
  void OnFrame() override;

  void OnClick();
};
