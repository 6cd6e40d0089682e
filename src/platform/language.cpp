/*
 * Translates between language codes, their names and their locale tags through one constant table.
 * The two lookups from a code use its numeric value as the row index, while the lookup from a
 * locale cuts the tag down to its language part and searches the rows in order. Chinese is decided
 * before that search, because its script or region matters and the cut would lose it.
 */
#include "platform/language.h"

#include <iterator>

#include "base/text.h"

namespace platform {
namespace {

struct Language {
  std::string_view name;
  std::string_view tag;
};

// In the order of LanguageCode.
constexpr Language kLanguages[] = {{"Afrikaans", "af"},
                                   {"Arabic", "ar"},
                                   {"Basque", "eu"},
                                   {"Belarusian", "be"},
                                   {"Bulgarian", "bg"},
                                   {"Catalan", "ca"},
                                   {"Chinese", "zh"},
                                   {"Czech", "cs"},
                                   {"Danish", "da"},
                                   {"Dutch", "nl"},
                                   {"English", "en"},
                                   {"Estonian", "et"},
                                   {"Faroese", "fo"},
                                   {"Finnish", "fi"},
                                   {"French", "fr"},
                                   {"German", "de"},
                                   {"Greek", "el"},
                                   {"Hebrew", "he"},
                                   {"Hungarian", "hu"},
                                   {"Icelandic", "is"},
                                   {"Indonesian", "id"},
                                   {"Italian", "it"},
                                   {"Japanese", "ja"},
                                   {"Korean", "ko"},
                                   {"Latvian", "lv"},
                                   {"Lithuanian", "lt"},
                                   {"Norwegian", "nb"},
                                   {"Polish", "pl"},
                                   {"Portuguese", "pt"},
                                   {"Romanian", "ro"},
                                   {"Russian", "ru"},
                                   {"SerboCroatian", "hr"},
                                   {"Slovak", "sk"},
                                   {"Slovenian", "sl"},
                                   {"Spanish", "es"},
                                   {"Swedish", "sv"},
                                   {"Thai", "th"},
                                   {"Turkish", "tr"},
                                   {"Ukrainian", "uk"},
                                   {"Vietnamese", "vi"},
                                   {"ChineseSimplified", "zh-Hans"},
                                   {"ChineseTraditional", "zh-Hant"},
                                   {"Hindi", "hi"}};
// Catches a language added on one side only, provided that Unknown stays right behind the last
// language. It compares counts, not order: two swapped rows would still compile and give wrong
// names and tags.
static_assert(std::size(kLanguages) == static_cast<size_t>(LanguageCode::Unknown));

}  // namespace

// Unknown equals the table's size, so it fails the bounds check, as does a negative value, which
// turns into a huge size_t. The view points to a literal and never dangles.
std::string_view LanguageName(LanguageCode language) {
  const auto index = static_cast<size_t>(language);
  return index < std::size(kLanguages) ? kLanguages[index].name : "Unknown";
}

// Has the same bounds check as LanguageName, but answers an empty tag for a code without a row.
std::string_view LanguageTag(LanguageCode language) {
  const auto index = static_cast<size_t>(language);
  return index < std::size(kLanguages) ? kLanguages[index].tag : "";
}

LanguageCode LanguageOfLocale(std::string_view tag) {
  // With no separator the whole tag is kept, so "de-DE", "de_DE" and "de" all give "de".
  const std::string_view language = tag.substr(0, tag.find_first_of("-_.@"));
  if (language == "zh") {
    // Looks at the full tag: "zh-Hant" and "zh_TW" give Traditional, "zh-CN" and a bare "zh"
    // Simplified. The plain Chinese code is therefore never returned here.
    const bool traditional =
        hx::Contains(tag, "Hant") || hx::Contains(tag, "TW") || hx::Contains(tag, "HK");
    return traditional ? LanguageCode::ChineseTraditional : LanguageCode::ChineseSimplified;
  }
  // The match is exact and case-sensitive, and the row number becomes the code.
  for (size_t index = 0; index < std::size(kLanguages); ++index) {
    if (kLanguages[index].tag == language) return static_cast<LanguageCode>(index);
  }
  // Also reached for an empty tag.
  return LanguageCode::Unknown;
}

}  // namespace platform
