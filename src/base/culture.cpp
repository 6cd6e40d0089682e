/*
 * Gets a language's separators from ICU and uses them to convert numbers to and from the invariant
 * form. `SetCurrent` stores a culture in a global without a lock, and a reference taken earlier
 * from `Current` then shows the new one. Changing case goes back to ICU with the culture's name.
 */
#include "base/culture.h"

#include <algorithm>

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "base/numbers.h"
#include "base/static_reset.h"
#include "base/text.h"

namespace hx {
namespace {

Culture gCurrent;
const StaticReset kReset{[] { gCurrent = {}; }};

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

bool IsKnownLanguage(std::string_view language) {
  int32_t count = 0;
  const icu::Locale* known = icu::Locale::getAvailableLocales(count);
  return std::any_of(known, known + count,
                     [&](const icu::Locale& locale) { return language == locale.getLanguage(); });
}

}  // namespace

Culture Culture::Named(std::string_view tag) {
  const std::string name = ReplaceAll(tag.substr(0, tag.find_first_of(".@")), "_", "-");
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(name, status);
  // ICU accepts well-formed tags for languages it has no data on and falls back instead of
  // failing, so the language is looked up in its list. The region is not checked.
  if (U_FAILURE(status) || !IsKnownLanguage(locale.getLanguage())) return {};
  using Symbols = icu::DecimalFormatSymbols;
  const Symbols symbols(locale, status);
  if (U_FAILURE(status)) return {};
  return {name, ToUtf8(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol)),
          ToUtf8(symbols.getSymbol(Symbols::kGroupingSeparatorSymbol))};
}

const Culture& Culture::Current() { return gCurrent; }
void Culture::SetCurrent(Culture culture) { gCurrent = std::move(culture); }

// The result depends on the language, as Turkish gives "i" a dotted capital, and its length may
// differ from the input's.
std::string Culture::ToUpper(std::string_view text) const {
  return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale(name.c_str())));
}

std::string Culture::ToLower(std::string_view text) const {
  return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(icu::Locale(name.c_str())));
}

std::string Culture::Localize(std::string_view number, bool grouped) const {
  constexpr size_t kGroupSize = 3;
  const size_t start = number.starts_with('-') ? 1 : 0;
  size_t end = std::min(number.find_first_not_of("0123456789", start), number.size());
  // The decimal point is replaced before grouping, as the group separator may itself be a point.
  // For "-1234.5" in German, `end` is 5 and one separator goes in at 2, giving "-1.234,5". Working
  // from the right keeps the earlier positions valid.
  std::string text = ReplaceAll(number, ".", decimalSeparator);
  while (grouped && end > start + kGroupSize) text.insert(end -= kGroupSize, groupSeparator);
  return text;
}

std::optional<double> Culture::ParseDouble(std::string_view text) const {
  // Group separators go first: "1.234,5" becomes "1234,5", then "1234.5". The other order would
  // remove the decimal point as well.
  return hx::ParseDouble(ReplaceAll(ReplaceAll(text, groupSeparator, ""), decimalSeparator, "."));
}

}  // namespace hx
