#pragma once

#include <vector>

#include "engine/scene/object.h"

/// The ball's models, on the object named "SkinsList".
class SkinsListInfo : public hx::Component {
 public:
  /// Swaps the model that is shown for that of a skin, storing nothing. False for an unknown id.
  static bool ShowSkin(int id);
  /// The scene's skin display, or none in a scene without one.
  static hx::Ref<SkinsListInfo> InScene();

  void OnStart() override;

  /// By skin id.
  std::vector<hx::Ref<hx::Object>> Skins;
  hx::Ref<hx::Object> Batman;

 private:
  bool Has(int id) const;
  void Wear(int id);
};

/// The effects that belong to one ball model.
class ActiveSkinEffect : public hx::Component {
 public:
  /// Hands the nine effects, and this model's animator, to the ball.
  void ActiveSkin();

  /// Two landing bursts, the warm and the super aura, the splat, one spare, the shield, the win
  /// burst and the glass burst.
  hx::Ref<hx::Object> _littlePot, _largePot, _littleChongCi, _bigChongCi, _GloalColor, _EndEffect,
      _ReviveEffect, _FinishEffect, _BoomEffect;
};
