/*
 * Keeps one preset's texts in memory and mirrors them in the stored settings, one entry per key
 * beside a key list and the preset's name. Applying and clearing delete the old entries, write the
 * new state and then flush.
 */
#include "sdk/config/preset_store.h"

#include "base/record.h"
#include "base/text.h"
#include "engine/storage/stored.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK {

void PresetStore::Load() {
  // Set before the reading, so a list that turns out unreadable is not tried again.
  if (std::exchange(_initialized, true)) return;
  _appliedName = Stored::GetString(_keys.appliedName);
  const std::optional<Json> list = Json::TryParse(Stored::GetString(_keys.keyList));
  if (!list || !list->IsArray()) return;
  for (const Json& key : list->AsArray()) {
    if (!key.IsText()) return;
    const std::string entry = _keys.entryPrefix + key.AsText();
    // The list may name deleted entries, as applying a blank text leaves it in place; `Has` skips
    // them.
    if (Stored::Has(entry)) _values.Set(key.AsText(), Stored::GetString(entry));
  }
}

const TextMap& PresetStore::Values() {
  Load();
  return _values;
}

std::vector<std::string> PresetStore::GetKeys() {
  std::vector<std::string> keys;
  for (const auto& [key, text] : Values()) keys.push_back(key);
  return keys;
}

bool PresetStore::Accepts(const std::string& json, std::string_view errorPrefix) {
  if (IsBlank(json)) return true;
  try {
    if (Json::Parse(json).IsObject()) return true;
    BriskoMeta::LogError(std::string(errorPrefix) + "a preset must be a JSON object");
  } catch (const JsonError& error) {
    BriskoMeta::LogError(std::string(errorPrefix) + error.what());
  }
  return false;
}

bool PresetStore::Apply(const std::string& name, const std::string& json,
                        std::string_view errorPrefix) {
  // A text that cannot be read must not cost the tester the preset that is in place.
  if (!Accepts(json, errorPrefix)) return false;
  DeleteEntries();
  if (!IsBlank(json)) {
    // Held in a variable so that it lives through the loop over its members.
    const Json preset = Json::Parse(json);
    for (const auto& [key, value] : preset.AsObject()) {
      // For {"a":{"b":1},"c":true}, a is kept as indented JSON and c as its display text.
      const bool isNested = value.IsObject() || value.IsArray();
      _values.Set(key, isNested ? value.DumpIndented() : value.ToDisplayText());
      Stored::SetString(_keys.entryPrefix + key, _values[key]);
    }
    Stored::SetString(_keys.keyList, ToJson(GetKeys()).Dump());
    _appliedName = name;
  }
  // After a blank text this stores the empty name that `DeleteEntries` left.
  Stored::SetString(_keys.appliedName, _appliedName);
  Stored::Flush();
  return true;
}

void PresetStore::Clear() {
  DeleteEntries();
  Stored::Delete(_keys.keyList);
  Stored::Delete(_keys.appliedName);
  Stored::Flush();
}

void PresetStore::DeleteEntries() {
  // `Values` loads first, so the entries of an earlier launch go too, even when nothing has read
  // the store yet.
  for (const auto& [key, text] : Values()) Stored::Delete(_keys.entryPrefix + key);
  _values.clear();
  _appliedName.clear();
}

}  // namespace BriskoSDK
