#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hx {
class Animation;
}

/// Plays one clip when it starts, in place of any other.
class PlayAnimationOnstart : public hx::Component {
 public:
  void OnStart() override;

  hx::Ref<hx::Animation> m_anim;
  std::string m_name;
};
