#pragma once

#include <algorithm>

#include "engine/scene/component.h"
#include "studio/channels/response_event.h"

namespace TarsenSDK::Preloader {

/// Reports a progress from 0 to 1 that goes by time alone.
class FakeLoadingBar : public hx::Component {
 public:
  void OnPhysicsStep() override {
    if (elapsedTime >= maxExpectedLoadingTime) return;
    elapsedTime += hx::Time::kPhysicsStep;
    onProgressUpdate.Invoke(std::min(elapsedTime / maxExpectedLoadingTime, 1.0f));
  }

  FloatResponseEvent onProgressUpdate;
  float maxExpectedLoadingTime = 10;

 private:
  float elapsedTime = 0;
};

}  // namespace TarsenSDK::Preloader
