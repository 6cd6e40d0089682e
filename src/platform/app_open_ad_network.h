#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/event.h"
#include "platform/outcome.h"

namespace platform {

/// What one impression earned.
struct AdValue {
  /// In millionths of the currency's unit.
  int64_t micros = 0;
  std::string precision;
};

/// A loaded app-open ad, which shows once. Its events may come on any thread.
class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;

  std::string adUnitId;
  std::string responseId;
  /// Of the network that served it; empty when unknown.
  std::string sourceName;

  hx::Event<const AdValue&> paid;
  /// Comes after the app has been resumed.
  hx::Event<> closed;
  hx::Event<const std::string&> failedToOpen;

  virtual bool CanShow() const = 0;
  /// Pauses the app for as long as the ad is up.
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

/// The ad SDK that serves app-open ads, beside the mediation.
class AppOpenAdNetwork {
 public:
  virtual ~AppOpenAdNetwork() = default;

  virtual void Initialize(hx::Action onDone) = 0;
  /// Need not wait for `Initialize`.
  virtual void Load(const std::string& adUnitId, OnResult<std::shared_ptr<AppOpenAd>> onDone) = 0;
};

}  // namespace platform
