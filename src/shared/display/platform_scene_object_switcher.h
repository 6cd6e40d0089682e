#pragma once

#include "engine/scene/object.h"

/// Of two objects, keeps the one made for this build's platform.
class PlatformSceneObjectSwitcher : public hx::Component {
 public:
  void OnCreate() override {
    if (objAndroid) objAndroid->SetActive(true);
    if (objIos) objIos->SetActive(false);
  }

  hx::Ref<hx::Object> objAndroid;
  hx::Ref<hx::Object> objIos;
};
