#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/core/forward.h"

/// Chooses the level's theme and colour scheme. A scheme is applied by copying "_Color" and
/// "_SpecColor" from one entry of each list into the shared material that the scene draws with.
class colorManager final : public hx::Component {
 public:
  using MaterialRef = hx::Ref<hx::Material>;
  using Materials = std::vector<MaterialRef>;

  static constexpr int kSchemeCount = 10;

  hx::Ref<::ChangeThemes> _themeChanger;
  /// The index of the scheme.
  int color = 0;
  /// The ball.
  MaterialRef mcRef;
  Materials mcC;
  MaterialRef mcRefTransp;
  /// The ball in a super combo.
  MaterialRef mcRefSuper;
  MaterialRef platformRef;
  Materials platform;
  /// The pole.
  MaterialRef baseCylinderRef;
  Materials baseCylinder;
  /// Deadly segments.
  MaterialRef badassRef;
  Materials BadassRefList;
  MaterialRef trailRef;
  MaterialRef trailGlobal;
  MaterialRef backgroundRef;
  Materials background;
  hx::Ref<hx::SpriteRenderer> spot;
  bool isGlowing = false;
  /// Moves the ball's main colour along the schemes.
  int shift = 0;

  /// Chooses theme and scheme for the stored level, or for the hell stage in `Base::GameMode`.
  void ChangeThemes();
  /// Gives the ball and its trails the scheme's colours.
  void HuiseOff();
  /// Gives the ball and its trails the colours of a super combo.
  void HuiseOn();
  /// Moves on to the next ball colour.
  void ChangeColor();
  /// Gives `matRef` a blend that goes from `mat` at the top of the tower to `matTo` at its foot.
  static void ChangeColorsLerped(hx::Material& matRef, const hx::Material& mat,
                                 const hx::Material& matTo);

  void OnStart() override;

 private:
  int LoadLevelRow();
  void TakeColorOfRow(int row);
  void ChangeTheme(const CSV& table, int row, int themeIndex);
  void ApplyScheme();
  void MatchTrailsToBall();
};
