#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "platform/language.h"

namespace TarsenSDK::Localization {

/// Base of the components that, while enabled, keep something on their object in the selected
/// language.
class ComponentLocalizator : public hx::Component {
 public:
  explicit ComponentLocalizator(std::string key = {}) : _key(std::move(key)) {}

  const std::string& Key() const { return _key; }
  void SetKey(std::string key) { _key = std::move(key); }

  virtual void Translate(platform::LanguageCode language) = 0;
  /// Into the selected language.
  void Translate();

  void LogError(std::string_view message) const;
  std::string GetObjPath() const { return Owner().Path(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLanguageChanged() { Translate(); }

  std::string _key;
};

/// Translates a text. A key that the table lacks is logged and leaves the text as it is.
class TextLocalizator : public ComponentLocalizator {
 public:
  using ComponentLocalizator::ComponentLocalizator;
  using ComponentLocalizator::Translate;

  void Translate(platform::LanguageCode language) override;
  virtual std::string text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

/// Translates its object's label.
class TextUILocalizator : public TextLocalizator {
 public:
  using TextLocalizator::TextLocalizator;

  std::string text() const override;
  void SetText(const std::string& text) override;
};

/// One kind of label serves plain and rich text alike.
using RichTextLocalizator = TextUILocalizator;

/// Translates a picture. A key without one leaves the picture as it is.
class ImageLocalizator : public ComponentLocalizator {
 public:
  using ComponentLocalizator::ComponentLocalizator;
  using ComponentLocalizator::Translate;

  void Translate(platform::LanguageCode language) override;
  virtual hx::Sprite sprite() const = 0;
  virtual void SetSprite(hx::Sprite sprite) = 0;
};

/// Translates its object's image.
class ImageUILocalizator : public ImageLocalizator {
 public:
  using ImageLocalizator::ImageLocalizator;

  hx::Sprite sprite() const override;
  void SetSprite(hx::Sprite sprite) override;
};

/// Translates its object's sprite renderer.
class SpriteLocalizator : public ImageLocalizator {
 public:
  using ImageLocalizator::ImageLocalizator;

  hx::Sprite sprite() const override;
  void SetSprite(hx::Sprite sprite) override;
};

}  // namespace TarsenSDK::Localization
