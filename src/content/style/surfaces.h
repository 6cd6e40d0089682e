#pragma once

#include <string>
#include <string_view>

#include "content/style/palette.h"
#include "content/style/spot.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// Texts, pictures and backgrounds. Texts shrink to fit their box. Only `Card` and `Veil` stop the
// pointer.

namespace content::style {

/// One line of rounded bold type.
hx::Label& Heading(hx::UiRect& parent, std::string name, const Spot& spot, std::string_view text,
                   float size = kHeadingText, hx::Color color = kInk);
/// A white, outlined heading that can be read over anything.
hx::Label& Banner(hx::UiRect& parent, std::string name, const Spot& spot, std::string_view text,
                  float size = kTitleText, hx::Color outline = kInk);
/// Sentences, wrapped.
hx::Label& Paragraph(hx::UiRect& parent, std::string name, const Spot& spot, std::string_view text,
                     float size = kBodyText, hx::Color color = kSoftInk);

/// A picture from assets/art, such as "icons/coin", undistorted. An empty name leaves it unset.
hx::Image& Icon(hx::UiRect& parent, std::string name, const Spot& spot, std::string_view art,
                hx::Color tint = hx::kWhite);
/// A large icon, named "Icon", in front of slowly turning rays.
hx::Image& Showpiece(hx::UiRect& parent, std::string name, const Spot& spot, std::string_view art,
                     hx::Color rays = kSun.face);
/// A ring that turns while something loads.
hx::Image& Spinner(hx::UiRect& parent, std::string name, const Spot& spot,
                   hx::Color color = hx::kWhite);

/// The sliced sprite behind every rounded shape.
hx::Sprite RoundedSprite();
/// Gives a rectangle a flat, rounded background.
hx::Image& Paint(hx::UiRect& rect, hx::Color color, float radius = kWellRadius);
/// A flat, rounded child.
hx::UiRect& Plate(hx::UiRect& parent, std::string name, const Spot& spot, hx::Color color = kWell,
                  float radius = kWellRadius);
hx::UiRect& Pill(hx::UiRect& parent, std::string name, const Spot& spot, hx::Color color = kSmoke);
/// Gives a rectangle a face on a lip, as two children that its layout ignores. Returns the face.
hx::UiRect& Raise(hx::UiRect& rect, const Tone& tone = kSnow, float radius = kCardRadius);
/// A raised child.
hx::UiRect& Card(hx::UiRect& parent, std::string name, const Spot& spot, const Tone& tone = kSnow,
                 float radius = kCardRadius);
/// Covers the whole screen, even from inside a safe area, and fades in.
hx::UiRect& Veil(hx::UiRect& parent, hx::Color color = kVeil);

/// A track with a bar in it. Returns the bar, for `SetFillAmount`; its parent is the track.
hx::Image& ProgressBar(hx::UiRect& parent, std::string name, const Spot& spot,
                       hx::Color bar = kGreen.face, hx::Color track = kPale.face);

}  // namespace content::style
