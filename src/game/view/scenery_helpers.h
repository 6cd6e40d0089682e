#pragma once

#include <array>

#include "engine/render/material.h"
#include "engine/scene/object.h"

/// Shows one of eleven fixed backgrounds: the simple alternative to `ChangeThemes`.
class ChangeBackgrounds final : public hx::Component {
 public:
  /// Entry 0 is for levels that are not normal ones; 1 to 9 go round with the levels.
  std::array<hx::Ref<hx::Object>, 11> background;

  void change(int gameType, int index);
};

/// Gives a shared material its texture when the scene starts.
class TextureChanger final : public hx::Component {
 public:
  hx::Sprite texturte;
  hx::Ref<hx::Material> mat;

  void OnStart() override;
};

/// A debugging aid that finds images which are drawn for nothing.
class AlphaPicTestColorChange final : public hx::Component {
 public:
  /// Logs every object below `root` whose image is fully transparent.
  static void Test(const hx::Object& root);
};
