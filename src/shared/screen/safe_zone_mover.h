#pragma once

#include "engine/ui/ui_rect.h"

/// Moves a rectangle that hangs from the top edge below the cut-out, or fits any other to the safe
/// area. It aligns when it starts, and again after 1 s and 3 s, since phones report insets late,
/// and anew whenever the screen changes size.
class SafeZoneMover : public hx::Component {
 public:
  enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

  void Align();
  /// Holds the rectangle `offset` below where it would be.
  void SetOffset(float offset);

  /// In screen pixels.
  static hx::Rect safeArea();
  /// The cut-out, in screen pixels, of a long screen that reports none.
  static float GetOffsetEstimated();

  // In canvas units.
  float screenToRect() const;
  float height() const;
  float width() const;
  float offsetBot() const;
  float offsetLeft() const;
  float offsetTop() const;
  float offsetRight() const;
  /// `offset`, or in place of none the estimate, if the screen is held in `orientation`.
  float CheckOffset(float offset, Orientation orientation) const;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void AlignTop();
  void AlignFull();
  void OnScreenResized();

  float startOffsetTop = 0;
  float currOffset = 0;
  /// How far the top alignment moved the rectangle down, so that a new size can move it back.
  float _movedDown = 0;
  hx::Ref<hx::UiRect> r;
  hx::Ref<hx::UiRect> canv;
};
