#pragma once

#include "engine/scene/component.h"

/// Makes the graphics of a switched-off feature invisible and untouchable. The objects stay active.
class SafeDisabler : public hx::Component {
 public:
  enum class DisablerType { OTHER, HEARTS, SHIELDS };

  static constexpr bool isHeartsDisabled = false;
  static constexpr bool isShieldsDisabled = true;

  void OnStart() override;
  void OnEnable() override;

  void Handle();

  DisablerType type = DisablerType::OTHER;

 private:
  bool isStarted = false;
};
