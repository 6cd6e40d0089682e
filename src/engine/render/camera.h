#pragma once

#include <vector>

#include "base/color.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace hx {

/// Looks at the scene along its object's z axis. The one enabled last is the one that is shown.
class Camera final : public Component {
 public:
  Camera();
  static Ref<Camera> Main();
  /// Every camera that exists, on or off, in the order in which they were made.
  static std::vector<Ref<Camera>> All();

  View GetView() const;
  /// x and y in pixels from the screen's lower left corner, z the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;

  void OnEnable() override;

  /// The part of the screen that it fills, as shares of the screen.
  Rect rect{0, 0, 1, 1};
  /// From the bottom edge to the top, in degrees.
  float fieldOfView = 60;
  /// On a screen narrower than this width over height the view grows upwards and downwards, so that
  /// nothing is lost at the sides.
  float narrowestAspect = 0;
  float nearPlane = 1;
  float farPlane = 1000;
  /// Shown where no sky is.
  Color background = kBlack;

 private:
  /// Half the size of what is seen at a distance of 1.
  Vec2 HalfExtent() const;
  Rect PixelRect() const;
};

}  // namespace hx
