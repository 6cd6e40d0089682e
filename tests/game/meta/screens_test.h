#pragma once

#include <gmock/gmock.h>

#include "../round_fixture.h"
#include "base/clock.h"
#include "engine/scene/find.h"
#include "engine/storage/stored.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/base.h"
#include "game/core/mc.h"
#include "game/meta/message_box_panel.h"
#include "game/meta/support.h"
#include "game/meta/ui.h"

namespace hx::test {

/// The game scene as the screens' tests look at it. Store settings and provide tables, then `Open`.
class ScreensTest : public RoundFixture {
 protected:
  void StartRound() {
    ui().GamePlay();
    engine.Frames();
  }

  static UI& ui() { return *UI::Instance(); }
  /// The scene's one `T`, shown or not.
  template <class T>
  static T& The() {
    return *Find<T>(Search::IncludeInactive);
  }
  static const std::string& TextOf(const Object& parent, std::string_view path) {
    return ChildPart<Label>(parent, path)->Text();
  }
  /// Empty while no message is showing.
  static std::string Message() {
    return ui().messagebox->activeSelf() ? ui().messagebox->_body->Text() : "";
  }
};

}  // namespace hx::test
