/*
 * Fills a drop-down with the names of the enabled languages and turns a pick into a change of
 * language; OnCreate finds and connects the control, which OnStart then fills.
 */
#include "studio/localization/language_changer_dropdown.h"

#include <algorithm>

#include "studio/localization/language_controller.h"
#include "studio/util/wiring.h"

namespace TarsenSDK::Localization {

void LanguageChangerDropdown::OnCreate() {
  _d = Owner().Get<hx::DropDown>();
  if (!Utils::IsWired(*this, _d, "a drop-down")) return;
  _d->onValueChanged.Add(this, [](int index) {
    // The index is a place in the enabled list, so the options must keep that list's order and
    // length. An index outside it makes `at` throw.
    LanguageController::ChangeLanguage(LanguageController::languagesEnabled().at(index));
  });
}

void LanguageChangerDropdown::OnStart() {
  if (!_d) return;
  std::vector<std::string> names;
  for (const LanguageCode language : LanguageController::languagesEnabled()) {
    names.push_back(LanguageController::GetLocalizedLanguageName(language));
  }
  _d->SetOptions(std::move(names));
  // IndexOfSelected gives -1 when the selected language is not enabled; the first option is then
  // shown.
  _d->SetValue(std::max(LanguageController::IndexOfSelected(), 0));
}

}  // namespace TarsenSDK::Localization
