#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "base/color.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/type_name.h"
#include "engine/anim/curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

// The kinds of value that channels carry and variables hold, and their text forms.

namespace hx {

class Object;
}  // namespace hx

namespace TarsenSDK {

/// A colour of four bytes.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;
  bool operator==(const Color32&) const = default;
};

/// One bit for each of 32 layers.
struct LayerMask {
  int32_t value = 0;
  bool operator==(const LayerMask&) const = default;
};

/// Names a scene. Held by pointer, since two records with equal fields are still two records.
struct SceneInfo {
  const std::string& SceneName() const { return _sceneName; }
  int SceneIndex() const { return _sceneIndex; }
  void SetSceneIndex(int index) { _sceneIndex = index; }
  bool IsSceneInBuildSettings() const { return _sceneIndex != -1; }
  bool IsSceneEnabled() const { return _isSceneEnabled; }
  void SetIsSceneEnabled(bool enabled) { _isSceneEnabled = enabled; }

  std::string _sceneName;
  int _sceneIndex = -1;
  bool _isSceneEnabled = false;
};

using SceneObjectValue = hx::Ref<hx::Object>;
/// Any object, component or asset.
using ObjectValue = hx::Ref<hx::Tracked>;
using AudioClipValue = hx::Ref<hx::AudioClip>;

using SceneValue = std::shared_ptr<SceneInfo>;

/// A payload that names something else, and may name nothing.
template <class T>
concept ReferencePayload = std::is_class_v<T> && std::is_constructible_v<bool, T>;

std::string ValueText(bool value);
std::string ValueText(char16_t value);
std::string ValueText(float value);
std::string ValueText(double value);
std::string ValueText(const std::string& value);
std::string ValueText(hx::Vec2 value);
std::string ValueText(hx::Vec3 value);
std::string ValueText(hx::Vec4 value);
std::string ValueText(hx::Quat value);
std::string ValueText(hx::Color value);
std::string ValueText(Color32 value);
std::string ValueText(LayerMask value);
std::string ValueText(const hx::Curve& value);
std::string ValueText(const hx::Sprite& value);
/// The name of the object or asset, else of its type; "null" for none.
std::string NameText(const hx::Tracked* value);

template <std::integral T>
std::string ValueText(T value) {
  return std::to_string(value);
}
template <class T>
std::string ValueText(const hx::Ref<T>& value) {
  return NameText(value.Get());
}
template <class T>
std::string ValueText(const std::shared_ptr<T>& value) {
  return value ? hx::TypeName<T>() : "null";
}

}  // namespace TarsenSDK
