#pragma once

#include "engine/ui/ui_rect.h"
#include "game/core/forward.h"

namespace hx {
class Animation;
}

namespace content {

/// The parts of the game scene that the screens work with.
struct GameWorld {
  mc& ball;
  Base& tower;
  colorManager& colors;
  SoundManager& sounds;
  MainCamera& camera;
  /// Holds the clip "MainCameraTap".
  hx::Animation& cameraClips;
};

/// The places where other features join the game's screens.
struct GameScreens {
  hx::Ref<UI> ui;
  /// Holds every screen, clear of cut-outs. What is added to it lies over them all.
  hx::Ref<hx::UiRect> safeArea;
  /// The card of the settings box. What is added to it is stacked below the two switches.
  hx::Ref<hx::UiRect> settingsCard;
};

/// Builds the "Canvas" with every screen of the game, and hands the ball and the tower their
/// labels and panels.
GameScreens BuildGameScreens(const GameWorld& world);

}  // namespace content
