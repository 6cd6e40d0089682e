/*
 * Keeps a label, image or sprite renderer in the selected language. Enabling a component and every
 * later language change lead to the same `Translate()`, which passes the selected language to the
 * text or picture override; that looks up the key and hands the result to the concrete setter. A
 * key changed by `SetKey` shows only at the next translation.
 */
#include "studio/localization/localizators.h"

#include "base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "studio/localization/localization_controller.h"

using namespace hx;

namespace TarsenSDK::Localization {

void ComponentLocalizator::Translate() { Translate(LanguageController::languageSelected()); }

void ComponentLocalizator::LogError(std::string_view message) const {
  Log::Error("###[Localizator]: {} at path: {}", message, GetObjPath());
}

void ComponentLocalizator::OnEnable() {
  LanguageController::onLanguageChanged.Add(this, &ComponentLocalizator::OnLanguageChanged);
  // Catches up with a language change made while the component was disabled and not subscribed.
  Translate();
}

void ComponentLocalizator::OnDisable() {
  LanguageController::onLanguageChanged.Remove(this, &ComponentLocalizator::OnLanguageChanged);
}

void TextLocalizator::Translate(LanguageCode language) {
  // The lookup itself would fall back to an empty text, so without this test an unknown key would
  // blank the label.
  if (!LocalizationController::IsExist(Key(), language) &&
      !LocalizationController::IsExist(Key(), LanguageController::languageDefault())) {
    return LogError("No translation for key " + Key());
  }
  SetText(LocalizationController::GetLocalizedString(Key(), language));
}

void ImageLocalizator::Translate(LanguageCode language) {
  if (Sprite picture = LocalizationController::GetLocalizedSprite(Key(), language)) {
    SetSprite(std::move(picture));
  }
}

std::string TextUILocalizator::text() const { return Owner().Get<Label>()->Text(); }
void TextUILocalizator::SetText(const std::string& text) { Owner().Get<Label>()->SetText(text); }

Sprite ImageUILocalizator::sprite() const { return Owner().Get<Image>()->GetSprite(); }
void ImageUILocalizator::SetSprite(Sprite sprite) { Owner().Get<Image>()->SetSprite(sprite); }

Sprite SpriteLocalizator::sprite() const { return Owner().Get<SpriteRenderer>()->sprite; }
void SpriteLocalizator::SetSprite(Sprite sprite) { Owner().Get<SpriteRenderer>()->sprite = sprite; }

}  // namespace TarsenSDK::Localization
