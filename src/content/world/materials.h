#pragma once

#include <string_view>

#include "engine/render/material.h"

class colorManager;

namespace content {

/// How a material is first set up.
struct Finish {
  hx::Color color;
  /// A picture in assets/art/tiles; empty for none.
  std::string_view tile;
  float gloss = 0.12f;
  float rim = 0;
  hx::Color highlight;
  hx::Color emission = hx::kBlack;
};

/// The run's one material of this name.
hx::Material& SharedMaterial(std::string_view name, const Finish& finish);

/// Shows a model in the colours of its own vertices.
hx::Material& ModelMaterial();
/// The same, shining by itself.
hx::Material& GlowingMaterial();

// These take the colours of the level's scheme.
hx::Material& BallMaterial();
hx::Material& TrailMaterial();
hx::Material& PlatformMaterial();
hx::Material& PoleMaterial();
hx::Material& DeadlyMaterial();
/// "_Color" is the top of the sky and "_SpecColor" its foot.
hx::Material& SkyMaterial();

/// Hands the colour manager those materials and the ten schemes.
void WireSchemes(colorManager& colors);

}  // namespace content
