/*
 * Turns colour text into channels from 0 to 1 and back, decoding hex digits by hand and looking
 * names up in a fixed table.
 */
#include "base/color.h"

#include <charconv>
#include <utility>

#include <fmt/core.h>

#include "base/math.h"
#include "base/numbers.h"
#include "base/text.h"

namespace hx {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x00008B}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00}};

// Takes the digits without their "#". Up to four digits mean one per channel and more mean two, so
// "F80" gives 1, 8/15 and 0. Opacity stays 1 unless a fourth channel is present.
std::optional<Color> ParseHex(std::string_view digits) {
  const size_t width = digits.size() <= 4 ? 1 : 2;
  if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * width < digits.size(); ++i) {
    const char* first = digits.data() + i * width;
    uint8_t value = 0;
    // Stopping before the full width means a character that is not a hex digit.
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    // Dividing by the largest value of the width makes "F" and "FF" both exactly 1.
    channels[i] = value / (width == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const auto& [name, rgb] : kNamedColors) {
    if (EqualsIgnoreCase(text, name)) return Hex(rgb);
  }
  return std::nullopt;
}

std::string Color::ToHex() const {
  // Clamping first keeps each channel within two digits, as `operator+` can push one above 1.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace hx
