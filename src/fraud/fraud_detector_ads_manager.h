#pragma once

#include "base/callback.h"
#include "engine/scene/routine.h"

namespace BriskoSDK {

class AdNetworksManager;
class AdService;

/// Keeps every ad from a blocked player.
class FraudDetectorAdsManager final : public hx::Tracked {
 public:
  static constexpr float BANNER_CHECK_DELAY = 0.2f;

  /// Registers the veto, at once or as soon as one of the calls below finds the ad service.
  explicit FraudDetectorAdsManager(hx::Predicate isBlockedChecker);

  /// For a blocked player, hides the banner and pauses the audio ad.
  void DisableAds(bool isBlocked);
  /// For a free player, brings both back.
  void EnableAds(bool isBlocked);
  /// Waits until ads have started, then hides or shows the banner.
  hx::Routine CheckHideBanner();
  /// Removes the veto.
  void Cleanup();

 private:
  hx::Ref<AdNetworksManager> ConnectToAds();
  bool AllowsAds() const { return !_isBlockedChecker(); }

  hx::Ref<AdService> _adService;
  hx::Predicate _isBlockedChecker;
  bool _isBlockerSubscribed = false;
};

}  // namespace BriskoSDK
