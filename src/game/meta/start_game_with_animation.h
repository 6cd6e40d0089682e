#pragma once

#include "game/meta/widgets.h"

class colorManager;
class MainCamera;

/// The start screen's tap: checks ticket and stamina, swings the camera in and starts the round.
class startGameWithAnimation : public hx::Component {
 public:
  void OnFrame() override;

  /// A stage of 0 or less is a normal round. A refused start changes nothing.
  void StartAnimation(int stage);
  /// True from an accepted start until the round begins.
  bool IsStarting() const { return _isStarting; }

  hx::Ref<colorManager> _colorManager;
  hx::Ref<MainCamera> _cameraScript;
  /// Holds the clip "MainCameraTap".
  hx::Ref<hx::Animation> anim;

 private:
  /// Spends the ticket, and returns the stage as held to the table.
  int EnterHellStage(int stage);

  bool isPlay = false;
  bool _isStarting = false;
};
