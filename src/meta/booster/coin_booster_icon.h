#pragma once

#include <string>

#include "engine/ui/label.h"
#include "meta/meta_service.h"

namespace BriskoSDK {

/// A small view of the coin booster: an invitation while none runs, else the time left beside a
/// bobbing arrow, blinking towards the end.
class CoinBoosterIcon final : public hx::Component {
 public:
  static constexpr const char* BOOST_COINS_TEXT = "Boost coins";
  static constexpr float BLINK_THRESHOLD = 5;
  static constexpr float ARROW_MOVE_DISTANCE = 10;
  /// Legs per second.
  static constexpr float ARROW_MOVE_SPEED = 2;

  /// Looked up when not set.
  hx::Ref<MetaService> _metaService;
  hx::Ref<hx::Label> _text;
  // Both are shown while a boost runs.
  hx::Ref<hx::Object> _activeObject;
  hx::Ref<hx::Object> _activeObjectArrow;
  hx::Ref<hx::Object> _arrow;

  /// "01:02:05", without whole days; the invitation for no time at all.
  static std::string FormatTime(float seconds);
  void UpdateDisplay();

  void OnStart() override;
  void OnEnable() override { UpdateDisplay(); }

 private:
  void ShowTime(float remaining);
  void SetActiveState();
  void SetInactiveState();
  void StartArrowAnimation();
  void StopArrowAnimation();
  void SetTextAlpha(float alpha);
  hx::Routine Blink();
  hx::Routine MoveArrow();

  /// Known from the first frame on.
  std::optional<hx::Vec3> _arrowOriginalPosition;
  hx::RoutineHandle _blink;
  hx::RoutineHandle _arrowMovement;
};

}  // namespace BriskoSDK
