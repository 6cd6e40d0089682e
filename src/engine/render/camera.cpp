/*
 * Keeps track of cameras and converts between world and screen. One list holds every camera made,
 * the other those enabled, in order, whose last entry is the main one. The view and both point
 * conversions rest on `HalfExtent` and `PixelRect`, so they agree on what is seen where.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/quaternion_common.hpp>

#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace hx {
namespace {

std::vector<Ref<Camera>>& Cameras() { return Engine::Use<std::vector<Ref<Camera>>>(); }

struct EveryCamera {
  std::vector<Ref<Camera>> cameras;
};

}  // namespace

Camera::Camera() { Engine::Use<EveryCamera>().cameras.emplace_back(this); }

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>>& cameras = Engine::Use<EveryCamera>().cameras;
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
  return cameras;
}

Ref<Camera> Camera::Main() {
  // Disabled cameras are dropped here, when somebody asks, so the one enabled before takes over
  // again.
  std::erase_if(Cameras(),
                [](const Ref<Camera>& camera) { return !camera || !camera->IsActiveAndEnabled(); });
  return Cameras().empty() ? nullptr : Cameras().back();
}

void Camera::OnEnable() {
  // Taking itself out first moves a camera that is enabled again to the end, without a duplicate.
  std::erase_if(Cameras(), [this](const Ref<Camera>& other) { return !other || other == this; });
  Cameras().emplace_back(this);
}

Rect Camera::PixelRect() const {
  const Vec2 screen = Screen::Current().Size();
  const Vec2 min = glm::round(rect.Min() * screen);
  // At least one pixel each way, since the aspect and `ScreenToWorld` divide by this size.
  return Rect::FromCorners(min, glm::max(glm::round(rect.Max() * screen), min + 1.0f));
}

Vec2 Camera::HalfExtent() const {
  const Rect pixels = PixelRect();
  const float aspect = pixels.width / pixels.height;
  const float height = std::tan(fieldOfView / 2 * kDegreesToRadians);
  // With `narrowestAspect` 1.5 on a view of aspect 0.75 both halves double, which shows the same
  // width as an aspect of 1.5 would.
  return Vec2(aspect, 1) * height * std::max(1.0f, narrowestAspect / aspect);
}

View Camera::GetView() const {
  const Vec2 half = HalfExtent();
  const Mat4 projection =
      glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearPlane, farPlane);
  return {Owner().Position(), Owner().Rotation(), projection, PixelRect()};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
  // A point level with the camera has no projection and is put at the centre. One behind it comes
  // out mirrored, with a negative z to tell it by.
  const Vec2 offset = local.z == 0 ? Vec2(0) : Vec2(local) / (HalfExtent() * local.z);
  return {PixelRect().Center() + offset * PixelRect().Size() / 2.0f, local.z};
}

// Undoes `WorldToScreen` for any z but 0, which gives the camera's own position.
Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const Vec2 offset = (Vec2(point) - PixelRect().Center()) / PixelRect().Size() * 2.0f;
  return Owner().Position() + Owner().Rotation() * (Vec3(offset * HalfExtent(), 1) * point.z);
}

}  // namespace hx
