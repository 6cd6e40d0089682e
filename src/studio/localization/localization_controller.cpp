/*
 * Looks up translated texts and pictures by key and language. Texts come from one table that is
 * loaded on first use and searched from the start for each lookup; a missing text is tried again
 * in the default language. Pictures bypass the table: each key names an asset that holds one
 * picture per language.
 */
#include "studio/localization/localization_controller.h"

#include <algorithm>

#include "base/log.h"
#include "base/static_reset.h"
#include "studio/localization/localization_serializer.h"

namespace TarsenSDK::Localization {
namespace {

struct Table {
  std::vector<LocalizedString> txtData;
  std::vector<std::string> keys;
  std::vector<LanguageCode> languages;
};

// Empty means not loaded. A loaded table without entries still counts as loaded and is not read
// again.
std::optional<Table> gTable;
const hx::StaticReset kReset{[] { gTable.reset(); }};

const Table& LoadedTable() {
  if (!gTable) LocalizationController::Load();
  return *gTable;
}

const LocalizedString* FindEntry(std::string_view key, LanguageCode language) {
  for (const LocalizedString& entry : LoadedTable().txtData) {
    // The pointer leads into the table and is good only until the next Load or reset, so
    // GetLocalized hands out a copy.
    if (entry.language == language && entry.key == key) return &entry;
  }
  return nullptr;
}

}  // namespace

const TextureLocalized& TexData::GetTex(LanguageCode language) {
  if (sprs.empty()) {
    hx::Log::Error("Invalid TexData {}", AssetName());
    // A blank entry is added so that `front` below has something to refer to. It stays in the
    // asset, so later calls find the list filled and do not log again.
    sprs.emplace_back();
  }
  const auto entry = std::ranges::find(sprs, language, &TextureLocalized::language);
  // A language without a picture of its own gets the first one in the list.
  return entry == sprs.end() ? sprs.front() : *entry;
}

void LocalizationController::Load() {
  Table table;
  for (const auto& [language, texts] : LocalizationSerializer::LoadTranslations()) {
    table.languages.push_back(language);
    for (const auto& [key, text] : texts) {
      // Each key is listed once, in the order first met, however many languages have it.
      if (std::ranges::count(table.keys, key) == 0) table.keys.push_back(key);
      table.txtData.push_back({language, key, text});
    }
  }
  // The table is built aside and put in place when complete, so an exception while loading leaves
  // the earlier one as it was.
  gTable = std::move(table);
}

const std::vector<std::string>& LocalizationController::Keys() { return LoadedTable().keys; }

const std::vector<LanguageCode>& LocalizationController::Languages() {
  return LoadedTable().languages;
}

bool LocalizationController::IsExist(std::string_view key, LanguageCode language) {
  return FindEntry(key, language) != nullptr;
}

LocalizedString LocalizationController::GetLocalized(std::string_view key, LanguageCode language) {
  const LanguageCode fallback = LanguageController::languageDefault();
  const LocalizedString* entry = FindEntry(key, language);
  if (!entry) entry = FindEntry(key, fallback);
  // The entry's own language tells the caller which one was found. For a key found in neither, the
  // result carries the default language, the key and an empty text, so GetLocalizedString returns
  // an empty string.
  return entry ? *entry : LocalizedString{fallback, std::string(key), ""};
}

std::string LocalizationController::GetLocalizedString(std::string_view key,
                                                       LanguageCode language) {
  return GetLocalized(key, language).value;
}

hx::Sprite LocalizationController::GetLocalizedSprite(std::string_view key, LanguageCode language) {
  if (key.empty()) {
    hx::Log::Error("Invalid empty key");
    return nullptr;
  }
  if (const auto pictures = hx::Assets::Find<TexData>(fmt::format("HvLocalization/{}", key))) {
    return pictures->GetTex(language).sprite;
  }
  hx::Log::Error("No asset for {}", key);
  return nullptr;
}

void LocalizationController::Log(std::string_view message) {
  hx::Log::Info("[Localization]: {}", message);
}

}  // namespace TarsenSDK::Localization
