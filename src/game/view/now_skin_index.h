#pragma once

#include "engine/scene/component.h"

/// Remembers across scene loads which ball model is shown. Lives on the object "NowSkinIndex".
class NowSkinIndex final : public hx::Component {
 public:
  int NowIndex = 0;
};
