/*
 * Answers which installed font file supplies a character. A font names a chain of faces, and the
 * lookup walks it in order, opening a face through fontconfig the first time it is reached and
 * asking HarfBuzz whether it has the character. Opened faces stay in one static table, so later
 * lookups need no new search and the pointers handed out remain valid while the program runs.
 */
#include "engine/ui/text/typeface.h"

#include <array>
#include <optional>
#include <span>
#include <stdexcept>

#include <fontconfig/fontconfig.h>
#include <hb.h>

#include "base/log.h"
#include "base/text.h"

namespace hx {
namespace {

enum Face { kRounded, kRoundedCyrillic, kText, kTextBold, kAsian, kAsianBold, kAny, kFaceCount };

// Open indexes this by Face, so the rows must keep the order of the enumerators.
constexpr Typeface::Request kRequests[kFaceCount] = {
    {.family = "Quicksand", .bold = true, .thicken = true},
    {.family = "Comfortaa", .bold = true, .thicken = true},
    {.family = "Inter"},
    {.family = "Inter", .bold = true},
    {.family = "WenQuanYi Micro Hei"},
    {.family = "WenQuanYi Micro Hei", .thicken = true},
    {.family = "sans-serif", .orAnyOther = true},
};

std::span<const Face> ChainOf(Font font) {
  static constexpr Face kDisplay[] = {kRounded, kRoundedCyrillic, kTextBold, kAsianBold, kAny};
  static constexpr Face kBody[] = {kText, kAsian, kAny};
  static constexpr Face kBodyBold[] = {kTextBold, kAsianBold, kAny};
  if (font == Font::Display) return kDisplay;
  return font == Font::Body ? kBody : kBodyBold;
}

// The installed fonts belong to the machine and not to a run, so these outlive the engine.
const Typeface& Open(Face face) {
  static std::array<std::optional<Typeface>, kFaceCount> faces;
  // Emplaced because a Typeface can be neither copied nor moved. A face that is not installed is
  // kept too, so that it is searched for and warned about only once.
  if (!faces[face]) faces[face].emplace(kRequests[face]);
  return *faces[face];
}

std::string TextOf(FcPattern* pattern, const char* property) {
  FcChar8* text = nullptr;
  const bool found = pattern && FcPatternGetString(pattern, property, 0, &text) == FcResultMatch;
  return found ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

Typeface::Typeface(const Request& request) : needsThickening(request.thicken) {
  const char* family = request.family;
  FcPattern* wanted =
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger,
                     request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, nullptr);
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);

  // The name comes in the user's language, so every one that the font has must be tried.
  bool isWanted = match && request.orAnyOther;
  // Fontconfig answers with its nearest match even when the family is absent. Without this
  // comparison a substitute would pass for the wanted face and keep the rest of the chain from its
  // turn.
  FcChar8* name = nullptr;
  for (int i = 0; match && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    isWanted |= EqualsIgnoreCase(reinterpret_cast<const char*>(name), family);
  }
  if (isWanted) {
    path = TextOf(match, FC_FILE);
    FcPatternGetInteger(match, FC_INDEX, 0, &index);

    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(file, index);
    shaper = hb_font_create(face);
    unitsPerEm = hb_face_get_upem(face);
    // The font holds its face and the face its data, so only the local references are given up
    // here.
    hb_face_destroy(face);
    hb_blob_destroy(file);
  } else {
    Log::Warning("The font {} is not installed; another takes its place", family);
  }
  if (match) FcPatternDestroy(match);
}

Typeface::~Typeface() { hb_font_destroy(shaper); }

bool Typeface::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return shaper && hb_font_get_nominal_glyph(shaper, character, &glyph);
}

const Typeface* Typeface::For(Font font, char32_t character) {
  for (const Face face : ChainOf(font)) {
    if (Open(face).Has(character)) return &Open(face);
  }
  return nullptr;
}

const Typeface& Typeface::Primary(Font font) {
  // A space is the probe, as text fonts have one; a face that is not installed fails even that.
  const Typeface* face = For(font, ' ');
  if (!face) throw std::runtime_error("no font is installed");
  return *face;
}

}  // namespace hx
