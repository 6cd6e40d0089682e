#pragma once

#include "engine/scene/component.h"

/// Remembers across scene loads which ball model is shown. Lives on the object "NowSkinIndex".
class NowSkinIndex final : public hx::Component {
 public:
  /// The one that exists, or a new one that starts at `initialIndex`.
  static NowSkinIndex& FindOrCreate(int initialIndex = 0);

  int NowIndex = 0;
};
