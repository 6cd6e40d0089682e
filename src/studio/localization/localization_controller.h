#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/assets.h"
#include "studio/localization/language_controller.h"

namespace TarsenSDK::Localization {

struct LocalizedString {
  LanguageCode language;
  std::string key;
  std::string value;
};

struct TextureLocalized {
  LanguageCode language = LanguageCode::Unknown;
  hx::Sprite sprite;
};

/// One picture in several languages. Name the asset "HvLocalization/" followed by its key.
class TexData : public hx::Asset {
 public:
  /// The entry of that language, else the first.
  const TextureLocalized& GetTex(LanguageCode language);

  std::vector<TextureLocalized> sprs;
};

/// The studio kit's texts and pictures by key. The first lookup loads the table; when that throws
/// `TableError`, nothing is kept and the next lookup tries again.
class LocalizationController {
 public:
  static void Load();
  static const std::vector<std::string>& Keys();
  static const std::vector<LanguageCode>& Languages();

  static bool IsExist(std::string_view key, LanguageCode language);
  /// Falls back to the default language, and then to an empty text.
  static LocalizedString GetLocalized(std::string_view key, LanguageCode language);
  static std::string GetLocalizedString(
      std::string_view key, LanguageCode language = LanguageController::languageSelected());
  /// No sprite, with a logged error, for a key that has no `TexData`.
  static hx::Sprite GetLocalizedSprite(
      std::string_view key, LanguageCode language = LanguageController::languageSelected());

  static void Log(std::string_view message);
};

}  // namespace TarsenSDK::Localization
