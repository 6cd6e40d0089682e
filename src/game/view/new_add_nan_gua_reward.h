#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "shared/display/hide_on_animation_end.h"

/// Shows what came out of a pumpkin box. At most three pop-ups exist at once.
class NewAddNanGuaReward final : public hx::Component, public ILiveObjectList {
 public:
  /// A pop-up, with an image on its root.
  hx::Template _template;
  /// Boost, flash, spirit, revivemoney, frank, fireworks, vampire.
  std::vector<hx::Sprite> m_SpriteList;

  /// An unknown name shows the fireworks.
  void Add(std::string_view spriteName);
  void RemoveLiveObject(hx::Object& finished) override { std::erase(_List, &finished); }

 private:
  std::vector<hx::Ref<hx::Object>> _List;
};
