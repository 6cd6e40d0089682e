#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/forward.h"

/// Shows what came out of a pumpkin box. At most three pop-ups exist at once.
class NewAddNanGuaReward final : public hx::Component {
 public:
  /// A pop-up, with an image on its root.
  hx::Template _template;
  /// Boost, flash, spirit, revivemoney, frank, fireworks, vampire.
  std::vector<hx::Ref<hx::Sprite>> m_SpriteList;

  /// An unknown name shows the fireworks.
  void Add(std::string_view spriteName);

 private:
  std::vector<hx::Ref<hx::Object>> _List;
};
