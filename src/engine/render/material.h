#pragma once

#include <string_view>

#include "base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/assets.h"

namespace hx {

/// How a surface looks. A shared asset, made with `Assets::Shared<Material>(name, wire)`: a change
/// shows at once on everything that uses it.
class Material final : public Asset {
 public:
  /// By the names "_Color", "_SpecColor" and "_EmissionColor". Throws for any other.
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  /// By the name "_Texture". Throws for any other.
  void SetTexture(std::string_view property, Sprite value);

  /// The main colour, "_Color". Below full opacity a mesh is see-through.
  Color color = kWhite;
  /// "_SpecColor": the colour of highlights.
  Color specColor = kWhite;
  /// "_EmissionColor": given off whatever the light.
  Color emission = kBlack;
  /// "_Texture": repeated, and laid over the main colour, which shows where it is transparent.
  Sprite texture;
  /// How strong the highlight is, from 0 to 1.
  float gloss = 0.2f;
  /// How strongly surfaces seen edge-on take the highlight colour, from 0 to 1.
  float rim = 0;

 private:
  static Color Material::*FieldOf(std::string_view property);
};

}  // namespace hx
