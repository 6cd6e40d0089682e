#pragma once

#include "engine/scene/component.h"

namespace content {

/// Keeps the game's screens out of sight, and out of reach, until the rewards kit is up and what
/// depends on it has laid out, so that the first picture is the finished start screen. A kit that
/// never comes up still lets the game be played after a while.
class FirstPicture final : public hx::Component {
 public:
  static constexpr double kLongestWait = 2;

  void OnStart() override;

 private:
  hx::Routine Reveal();
};

}  // namespace content
