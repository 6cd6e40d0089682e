#pragma once

#include <cstdint>
#include <map>

#include "engine/render/texture.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace hx {

class Typeface;

/// Draws each glyph into the atlas once for every size and outline at which it is shown.
class GlyphCache {
 public:
  struct Key {
    const Typeface* face;
    uint32_t glyph;
    /// Pixels to the em.
    int size;
    /// How far the shape is grown all round, in half pixels.
    int outline;
    auto operator<=>(const Key&) const = default;
  };
  struct Picture {
    TextureRegion region;
    /// In pixels from the pen's place on the baseline; of no size for a blank.
    Rect bounds;
  };

  GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;
  ~GlyphCache();

  const Picture& Get(const Key& key);

 private:
  Picture Rasterise(const Key& key);

  FT_LibraryRec_* _library = nullptr;
  std::map<const Typeface*, FT_FaceRec_*> _faces;
  std::map<Key, Picture> _pictures;
};

}  // namespace hx
