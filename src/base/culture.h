#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hx {

/// How a language and region write numbers. The default value is the invariant culture.
struct Culture {
  std::string name;
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";

  /// By a tag such as "de-DE" or "de_DE.UTF-8". An unknown one gives the invariant culture.
  static Culture Named(std::string_view tag);
  /// The frame thread's culture: invariant until it is set, and again after an engine shuts down.
  static const Culture& Current();
  static void SetCurrent(Culture culture);

  std::string ToUpper(std::string_view text) const;
  std::string ToLower(std::string_view text) const;

  /// Rewrites an invariant number such as "-1234.5" with this culture's separators.
  std::string Localize(std::string_view number, bool grouped = false) const;
  /// Reads a number written with this culture's separators.
  std::optional<double> ParseDouble(std::string_view text) const;
};

}  // namespace hx
