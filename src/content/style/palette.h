#pragma once

#include "base/color.h"
#include "base/math.h"

// The measures of the art direction in docs/art.md.

namespace content::style {

/// The canvas that every length here is meant for.
inline const hx::Vec2 kCanvasSize{1080, 1920};

inline constexpr hx::Color kInk = hx::Color::Hex(0x2B2358);
inline constexpr hx::Color kSoftInk = hx::Color::Hex(0x5A5290);
inline constexpr hx::Color kPaper = hx::kWhite;
/// A recess in a card.
inline constexpr hx::Color kWell = hx::Color::Hex(0xF0EDFF);
/// Behind a popup.
inline constexpr hx::Color kVeil = hx::Color::Hex(0x1C1160, 0.74f);
/// Behind white text that lies over the game.
inline constexpr hx::Color kSmoke = hx::Color::Hex(0x2A1C7A, 0.8f);

/// The colours of something raised: its top, the edge below it, and what is written on it.
struct Tone {
  hx::Color face;
  hx::Color lip;
  hx::Color text = hx::kWhite;
};

/// Goes ahead.
inline constexpr Tone kGreen{hx::Color::Hex(0x2FCB6E), hx::Color::Hex(0x189A4F)};
/// The ordinary choice, and the rewards platform.
inline constexpr Tone kViolet{hx::Color::Hex(0x7C62FF), hx::Color::Hex(0x5238D6)};
/// Plays a video.
inline constexpr Tone kOrange{hx::Color::Hex(0xFF9430), hx::Color::Hex(0xD5650F)};
/// Warns or closes.
inline constexpr Tone kCoral{hx::Color::Hex(0xFF5470), hx::Color::Hex(0xC92A52)};
inline constexpr Tone kSky{hx::Color::Hex(0x2FB4FF), hx::Color::Hex(0x1580D0)};
inline constexpr Tone kSun{hx::Color::Hex(0xFFD43B), hx::Color::Hex(0xE8A00C), kInk};
/// Steps back.
inline constexpr Tone kPale{hx::Color::Hex(0xE9E4FF), hx::Color::Hex(0xC5BCF0), kViolet.lip};
/// Cards.
inline constexpr Tone kSnow{kPaper, hx::Color::Hex(0xD5CEF5), kInk};

inline constexpr float kHugeText = 130;
inline constexpr float kTitleText = 68;
inline constexpr float kHeadingText = 54;
inline constexpr float kBodyText = 40;
inline constexpr float kSmallText = 32;

inline constexpr float kGap = 28;
inline constexpr float kMargin = 48;
inline constexpr float kCardRadius = 56;
inline constexpr float kWellRadius = 36;
/// Makes a pill or a disc of any rectangle.
inline constexpr float kFullRadius = 1000;
inline constexpr float kLip = 12;

inline constexpr float kPopupWidth = 900;
/// The room between a popup's margins.
inline constexpr float kPopupInnerWidth = kPopupWidth - 2 * kMargin;
inline const hx::Vec2 kButtonSize{620, 144};

}  // namespace content::style
