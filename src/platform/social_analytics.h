#pragma once

#include "base/callback.h"

namespace platform {

/// The analytics kit of a social network.
class SocialAnalytics {
 public:
  virtual ~SocialAnalytics() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(hx::Action onDone) = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAutomaticLogging(bool enabled) = 0;
  virtual void SetAdvertiserIdCollection(bool enabled) = 0;
};

}  // namespace platform
