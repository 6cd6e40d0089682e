#pragma once

#include <string>

#include "engine/ui/text/text_style.h"

struct hb_font_t;

namespace hx {

/// One installed font file. It is opened when a text first needs it, and never changes after that.
class Typeface {
 public:
  /// The first face of a font's fall-back chain that has the character; null when none has.
  static const Typeface* For(Font font, char32_t character);
  /// The first of the chain that is installed. Throws when the machine has no fonts at all.
  static const Typeface& Primary(Font font);

  struct Request {
    const char* family;
    bool bold = false;
    /// For a fall-back that is lighter than the face it stands beside.
    bool thicken = false;
    bool orAnyOther = false;
  };

  /// Asks fontconfig. A face whose family is not installed has no characters.
  explicit Typeface(const Request& request);
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface();

  bool Has(char32_t character) const;

  std::string path;
  int index = 0;
  bool needsThickening = false;
  hb_font_t* shaper = nullptr;
  float unitsPerEm = 1;
};

}  // namespace hx
