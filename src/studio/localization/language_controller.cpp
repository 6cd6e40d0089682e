/*
 * Works out which languages the app offers and which one is chosen. The default and the enabled
 * list are read from resources on first use and kept in globals, while the selection lives in
 * stored settings and is looked up on every call. The enabled list falls back on the default
 * language, and the selection on both. A change goes through SetLanguageSelected, which settles on
 * an enabled language, stores it and then raises the event.
 */
#include "studio/localization/language_controller.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "base/record.h"
#include "base/static_reset.h"
#include "engine/scene/assets.h"
#include "engine/storage/stored.h"
#include "platform/device.h"
#include "platform/services.h"
#include "studio/localization/localization_serializer.h"

using namespace hx;

namespace TarsenSDK::Localization {
namespace {

constexpr const char* kSelectedKey = "LocalizationSelected";

/// `Unknown` until it has been read.
LanguageCode gLanguageDefault = LanguageCode::Unknown;
/// Empty until it has been read.
std::vector<LanguageCode> gLanguagesEnabled;

// Returns the globals to their unread state, so that the next call reads the resources again, and
// drops the listeners. The stored selection is not touched.
const StaticReset kReset{[] {
  gLanguageDefault = LanguageCode::Unknown;
  gLanguagesEnabled.clear();
  LanguageController::onLanguageChanged.Clear();
}};

struct LangsContainer {
  std::vector<LanguageCode> langs;
  void Fields(FieldList& field) { field("langs", langs); }
};

std::optional<std::string> ReadResource(std::string_view fileName) {
  return Assets::ReadFile(LocalizationSerializer::ResourcePath(fileName));
}

std::vector<LanguageCode> ParseEnabledLanguages(const std::string& text) {
  LangsContainer container;
  try {
    ReadJson(Json::Parse(text), container, Strictness::Lenient);
  } catch (const JsonError& error) {
    // Text that does not parse leaves the list empty, and SetLanguagesEnabled then puts the
    // default language in its place.
    Log::Error("[Localization]: Can't read the enabled languages: {}", error.what());
  }
  return container.langs;
}

}  // namespace

std::optional<LanguageCode> LanguageReplacement::Find(LanguageCode from) const {
  for (const LanguageReplacementItem& item : replacements) {
    if (item.from == from) return item.to;
  }
  return std::nullopt;
}

LanguageCode LanguageController::languageDefault() {
  // `Unknown` doubles as the mark for "not read yet", so setting the default to `Unknown` makes
  // the next call read the resource again.
  if (gLanguageDefault == LanguageCode::Unknown) {
    const std::optional<int> number = ParseInt(ReadResource("languageSelected.txt").value_or(""));
    // English is used when the resource is missing or holds no number. A number is cast as it
    // stands, without a check that it names a language.
    gLanguageDefault = number ? IntToLanguageCode(*number) : LanguageCode::English;
  }
  return gLanguageDefault;
}

void LanguageController::SetLanguageDefault(LanguageCode language) { gLanguageDefault = language; }

const std::vector<LanguageCode>& LanguageController::languagesEnabled() {
  if (gLanguagesEnabled.empty()) {
    const std::optional<std::string> text = ReadResource("languagesEnabled.json");
    // A missing resource enables just the default language. Going through the setter keeps the
    // list from staying empty, which would mean "not read yet".
    SetLanguagesEnabled(text ? ParseEnabledLanguages(*text) : std::vector{languageDefault()});
  }
  return gLanguagesEnabled;
}

void LanguageController::SetLanguagesEnabled(std::vector<LanguageCode> languages) {
  if (languages.empty()) {
    Log::Warning("[Localization]: No language is enabled; using the default");
    languages = {languageDefault()};
  }
  gLanguagesEnabled = std::move(languages);
}

bool LanguageController::isLanguageEnabled(LanguageCode language) {
  return std::ranges::count(languagesEnabled(), language) > 0;
}

LanguageCode LanguageController::languageSystem() {
  const auto* device = platform::Find<platform::Device>();
  // Without a device service the system's language is `Unknown`.
  return device ? device->Facts().language : LanguageCode::Unknown;
}

const LanguageReplacement& LanguageController::languagesReplacements() {
  static const LanguageReplacement kReplacements{
      {{LanguageCode::Belarusian, LanguageCode::Russian}}};
  return kReplacements;
}

LanguageCode LanguageController::languageSelected() {
  if (Stored::Has(kSelectedKey)) {
    // The stored language is returned even if it is not enabled now; IndexOfSelected then answers
    // -1.
    return IntToLanguageCode(Stored::GetInt(kSelectedKey, LanguageCodeToInt(languageDefault())));
  }
  const LanguageCode first =
      isLanguageEnabled(languageSystem()) ? languageSystem() : languageDefault();
  // Storing this first choice raises no event, so merely asking for the language does not notify
  // listeners.
  Stored::SetInt(kSelectedKey, LanguageCodeToInt(first));
  return first;
}

void LanguageController::SetLanguageSelected(LanguageCode language) {
  if (!isLanguageEnabled(language)) {
    // The fallback is an enabled language in either case, and `front` is valid because the list is
    // never empty.
    const LanguageCode fallback =
        isLanguageEnabled(languageDefault()) ? languageDefault() : languagesEnabled().front();
    // The replacement is checked in turn. With only English enabled, Belarusian leads to Russian,
    // which has no replacement and leads to English. Only that last call stores and raises, so
    // listeners hear of it once.
    return SetLanguageSelected(languagesReplacements().Find(language).value_or(fallback));
  }
  Stored::SetInt(kSelectedKey, LanguageCodeToInt(language));
  // Comes after the store, so a listener that asks for the selected language gets the new one.
  // Choosing the current language again raises too.
  onLanguageChanged.Raise();
}

int LanguageController::IndexOfSelected() {
  const std::vector<LanguageCode>& enabled = languagesEnabled();
  const auto selected = std::ranges::find(enabled, languageSelected());
  return selected == enabled.end() ? -1 : static_cast<int>(selected - enabled.begin());
}

std::string LanguageController::GetLocalizedLanguageName(LanguageCode language) {
  // These two names are written out here; the others come from the platform.
  if (language == LanguageCode::Russian) return "Русский";
  if (language == LanguageCode::Ukrainian) return "Українська";
  return std::string(platform::LanguageName(language));
}

}  // namespace TarsenSDK::Localization
