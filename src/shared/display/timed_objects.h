#pragma once

#include "engine/scene/object.h"

/// Destroys its object a while after it is enabled.
class DestroyAfter : public hx::Component {
 public:
  void OnEnable() override { hx::Destroy(Owner(), afterSeconds); }

  float afterSeconds = 2;
};

/// Deactivates its object a while after it is enabled.
class HideAfter : public hx::Component {
 public:
  void OnEnable() override {
    RunAfter(showSeconds, [this] { Owner().SetActive(false); });
  }

  float showSeconds = 2.5f;
};
