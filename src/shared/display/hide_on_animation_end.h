#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hx {
class Animation;
}

/// A spawner that lists its live children, and wants to hear when one of them is finished.
class ILiveObjectList {
 public:
  virtual void RemoveLiveObject(hx::Object& finished) = 0;

 protected:
  ~ILiveObjectList() = default;
};

/// Once a clip has run, takes its object off its parent's `ILiveObjectList`s and destroys it.
class HideOnAnimationEnd : public hx::Component {
 public:
  void OnFrame() override;

  hx::Ref<hx::Animation> anim;
  /// The clip's name.
  std::string strName;
  /// The clip has been seen running.
  bool isPlay = false;

 private:
  void Finish();
};
