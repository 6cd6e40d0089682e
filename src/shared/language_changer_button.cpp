/*
 * Moves an index through the controller's enabled languages, one step per click. A click advances
 * the index, has the controller change the language and then redraws the flag and name from the
 * language asset. OnStart takes the index from the controller, so the first click goes on from the
 * language already selected.
 */
#include "shared/language_changer_button.h"

#include "engine/ui/button.h"
#include "studio/localization/language_controller.h"
#include "studio/util/wiring.h"

using namespace hx;
using platform::LanguageCode;
using TarsenSDK::Localization::LanguageController;

void LanguageChangerButton::OnCreate() {
  _icon = Owner().Get<Image>();
  if (!_lang) _lang = Assets::Find<LanguageAsset>("EnabledLanguages");
  const Ref<Button> button = Owner().Get<Button>();
  if (!TarsenSDK::Utils::IsWired(*this, button, "a button")) return;
  button->onClick.Add(this, &LanguageChangerButton::OnLangChange);
}

void LanguageChangerButton::OnStart() {
  _curIndex = LanguageController::IndexOfSelected();
  SetUi(LanguageController::languageSelected());
}

void LanguageChangerButton::SetCurIndex(int index) {
  // With three languages enabled, index 3 becomes 0. Only the index moves here; OnLangChange
  // applies the language.
  _curIndex = index < std::ssize(LanguageController::languagesEnabled()) ? index : 0;
}

void LanguageChangerButton::OnLangChange() {
  SetCurIndex(_curIndex + 1);
  const LanguageCode language = LanguageController::languagesEnabled().at(_curIndex);
  LanguageController::ChangeLanguage(language);
  SetUi(language);
}

void LanguageChangerButton::SetUi(LanguageCode language) {
  if (_icon) _icon->SetSprite(GetFlagSprite(language));
  if (_displayName) _displayName->SetText(GetDisplayName(language));
}

Sprite LanguageChangerButton::GetFlagSprite(LanguageCode language) const {
  return EntryOf(language).Sprite;
}

std::string LanguageChangerButton::GetDisplayName(LanguageCode language) const {
  return EntryOf(language).DisplayName;
}

// The first entry for the language wins; without an asset or a match the result is a blank entry,
// which gives the label an empty name.
LanguageAsset::Language LanguageChangerButton::EntryOf(LanguageCode language) const {
  if (!_lang) return {};
  for (const LanguageAsset::Language& entry : _lang->Languages) {
    if (entry.lang == language) return entry;
  }
  return {};
}
