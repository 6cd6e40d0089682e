#pragma once

#include <optional>

#include "base/event.h"

// The features that take a strip of the screen, as safe-area fitting sees them.

namespace BriskoSDK {

/// The bottom banner. The ad service implements it.
class IBannerSpace {
 public:
  /// In screen pixels, whether or not a banner is showing.
  virtual float GetBannerHeight() const = 0;

  /// Raised with `GetBannerHeight` whenever the banner is shown or hidden, and when the screen's
  /// size, and so the banner's, changes.
  hx::Event<float> OnBannerHeightChanged;

 protected:
  ~IBannerSpace() = default;
};

/// The top bar. The meta service implements it.
class ITopBarSpace {
 public:
  /// In screen pixels; nothing while the top bar is switched off.
  virtual std::optional<float> TopBarHeight() const = 0;

 protected:
  ~ITopBarSpace() = default;
};

}  // namespace BriskoSDK
