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
/// shifts every canvas's scaling towards the width: once per object, after each scene load. A
/// change of the screen's size undoes what it did and scales everything again for the new shape.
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
  /// What a camera's narrowest aspect or a canvas's match was before it was scaled, and what it
  /// was given.
  struct Scaled {
    hx::Ref<hx::Object> object;
    bool isCamera = false;
    float original = 0;
    float applied = 0;
  };

  void OnSceneLoaded(const hx::SceneInfo&) { ScaleAll(); }
  void OnScreenResized();
  void MarkScaled(hx::Object& object, bool isCamera, float original, float applied);

  static inline hx::Ref<ScreenScaler> _instance;
  /// By instance id, which is never reused, so a lookup costs the same however many loads passed.
  std::unordered_map<uint64_t, Scaled> _listScaled;
};
