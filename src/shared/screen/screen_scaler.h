#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace hx {
class Camera;
class Canvas;
struct SceneInfo;
}  // namespace hx

/// Keeps `ScreenScaler` away from its object.
class ScreenScalerIgnore final : public hx::Component {};

/// On a screen narrower than the one the game was designed for, widens every camera's view and
/// shifts every canvas's scaling towards the width: once per object, after each scene load.
class ScreenScaler final : public hx::Component {
 public:
  static hx::Ref<ScreenScaler> instance() { return _instance; }

  void ScaleAll();
  void ScaleCamera(hx::Camera& camera);
  void FitToAspectRatio(hx::Canvas& canvas);
  bool isScaled(hx::Object& object);
  /// Every camera or canvas, on or off, but those whose objects carry `ScreenScalerIgnore`: from
  /// the lists that cameras and canvases keep, so that a load does not walk the scene.
  template <class T>
  static std::vector<hx::Ref<T>> GetAllObjects() {
    std::vector<hx::Ref<T>> all = T::All();
    std::erase_if(all, [](const hx::Ref<T>& each) {
      return bool(each->Owner().template Get<ScreenScalerIgnore>());
    });
    return all;
  }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  /// Width over height.
  float aspectRatioOriginal = 0.5625f;

 private:
  void OnSceneLoaded(const hx::SceneInfo&) { ScaleAll(); }
  void MarkScaled(hx::Object& object);

  static inline hx::Ref<ScreenScaler> _instance;
  /// By instance id, which is never reused, so a lookup costs the same however many loads passed.
  std::unordered_map<uint64_t, hx::Ref<hx::Object>> _listScaled;
};
