#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace hx {

/// Marks a notice that passes over whatever is open, a toast or a banner message, and keeps it
/// clear of the texts and controls that the player can use at present: while its own place lies
/// over one of them, it moves its rectangle to the nearest free place on the screen, and it goes
/// back once its own place is free again. Checks of the screen find the notices by this mark.
class KeepClear final : public UiComponent {
 public:
  /// What comes to rest in this rectangle, which takes its size; this rectangle itself when
  /// unset. So a notice that slides in is kept clear from where it comes to rest.
  Ref<UiRect> notice;

  /// A text or control that spans this share of the screen or more is the ground that the notice
  /// passes over, as a "tap anywhere" area is.
  static constexpr float kBackgroundShare = 0.5f;

  /// Those enabled, in no order.
  static const std::vector<KeepClear*>& Enabled();

  /// Where it lies over what is open, in pixels: each text and control that the player can use
  /// and that the notice's place overlaps, as the notice stands.
  static std::vector<Rect> InUseUnder(const Object& notice, const Rect& place);

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  /// The notice's place on the screen if this rectangle stood `offset` pixels from its own.
  Rect PlaceAt(Vec2 offset) const;
  Vec2 NearestFreeOffset(const std::vector<Rect>& inUse) const;
  void MoveBy(Vec2 offset);

  Vec2 _ownPosition{0};
  Vec2 _offset{0};
};

}  // namespace hx
