#pragma once

#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/language.h"

/// How languages are shown to the player.
class LanguageAsset : public hx::Asset {
 public:
  struct Language {
    platform::LanguageCode lang = platform::LanguageCode::Unknown;
    std::string DisplayName;
    hx::Sprite Sprite;
  };

  std::vector<Language> Languages;
};

/// Steps through the studio kit's enabled languages, and shows the flag and name of the selected
/// one. Its object has the button and the flag's image. The game's own texts do not follow it.
class LanguageChangerButton : public hx::Component {
 public:
  int CurIndex() const { return _curIndex; }
  /// Past the last enabled language it wraps to the first.
  void SetCurIndex(int index);

  void OnLangChange();
  void SetUi(platform::LanguageCode language);
  hx::Sprite GetFlagSprite(platform::LanguageCode language) const;
  std::string GetDisplayName(platform::LanguageCode language) const;

  void OnCreate() override;
  void OnStart() override;

  /// When not set, the asset "EnabledLanguages".
  hx::Ref<LanguageAsset> _lang;
  hx::Ref<hx::Label> _displayName;

 private:
  LanguageAsset::Language EntryOf(platform::LanguageCode language) const;

  hx::Ref<hx::Image> _icon;
  int _curIndex = 0;
};
